/*
 * Answers questions about the device from one shared state of overrides, falling back to the
 * running system where no override is set. Screen, safe area and data folder follow that pattern,
 * and their reset functions empty the override so that the fallback applies again. The fallbacks
 * build on one another: the safe area comes from the screen size, and the device id may need a
 * token file, which lives in the data folder. The clipboard and the screen size also depend on
 * whether SDL's video subsystem is up at the time of the call.
 */
#include "Engine/platform/Platform.h"

#include <SDL.h>
#include <openssl/evp.h>
#include <sys/utsname.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "Engine/core/Log.h"
#include "Engine/window/Screen.h"

namespace engine::platform {
namespace {

constexpr ScreenSize kCanvas{750, 1334};

// An empty optional means "not set", which differs from a set value of zero size.
struct State {
  PlatformFlags flags;
  std::optional<ScreenSize> screen;
  std::optional<SafeArea> safeArea;
  std::optional<std::filesystem::path> dataFolder;
  std::string clipboard;
};

State& S() {
  static State state;
  return state;
}

bool VideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// A file that is missing or unreadable gives an empty string, which the callers take as "not
// available".
std::string ReadFirstLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string Sha256Hex(const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so byte 0xA7 becomes "a7" and a 32-byte SHA-256 digest becomes 64 digits.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

std::string RandomToken() {
  std::random_device device;
  std::ostringstream out;
  for (int i = 0; i < 4; ++i) {
    // Numbers are written without leading zeros, so the token's length varies.
    out << std::hex << device();
  }
  return out.str();
}

// A token kept in the data folder, made once, for machines without a readable machine id.
std::string StoredToken() {
  // DataFolder also creates the folder, so the file has a place to go. Another data folder means
  // another token, and with it another device id.
  std::filesystem::path file = DataFolder() / "device-token";
  std::string token = ReadFirstLine(file);
  if (token.empty()) {
    token = RandomToken();
    std::ofstream(file) << token << '\n';
  }
  return token;
}

}  // namespace

const PlatformFlags& Flags() { return S().flags; }
void SetFlags(const PlatformFlags& flags) { S().flags = flags; }
void ResetFlags() { S().flags = PlatformFlags{}; }

ScreenSize Screen() {
  // A set size wins even over a live window.
  if (S().screen) {
    return *S().screen;
  }
  // The game's screen is what it draws to: on a phone the whole display, on the desktop its window, which is
  // nothing like the display's shape (a landscape monitor made every battle's camera zoom far in).
  if (VideoUp()) {
    const glm::ivec2 drawn = engine::Screen::Size();
    return {drawn.x, drawn.y};
  }
  return kCanvas;
}

void SetScreenSize(ScreenSize size) { S().screen = size; }

SafeArea Safe() {
  if (S().safeArea) {
    return *S().safeArea;
  }
  // Computed on each call, so it follows later changes of the screen size: the fallback canvas
  // gives (0, 0, 750, 1334).
  ScreenSize size = Screen();
  return {0, 0, size.width, size.height};
}

void SetSafeArea(SafeArea area) { S().safeArea = area; }

void ResetScreen() {
  S().screen.reset();
  S().safeArea.reset();
}

std::string DeviceModel() {
  std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
  utsname names{};
  std::string system = uname(&names) == 0 ? std::string(names.sysname) + " " + names.machine : "Unknown";
  // With a product name the system goes in brackets, as in "Product (Linux x86_64)"; without one
  // it stands alone.
  return product.empty() ? system : product + " (" + system + ")";
}

std::string DeviceId() {
  std::string machine = ReadFirstLine("/etc/machine-id");
  const char* user = std::getenv("USER");
  // The token file is read or made only when there is no machine id. Any change to the text hashed
  // below, even to its prefix, gives every device a new id.
  std::string seed = machine.empty() ? StoredToken() : machine;
  return Sha256Hex("lumo-device:" + seed + ":" + (user != nullptr ? user : ""));
}

std::filesystem::path DataFolder() {
  std::filesystem::path folder;
  if (S().dataFolder) {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and HOME is tried next.
    folder = *S().dataFolder;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    folder = std::filesystem::path(xdg) / "lumo";
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    folder = std::filesystem::path(home) / ".local" / "share" / "lumo";
  } else {
    folder = std::filesystem::temp_directory_path() / "lumo";
  }
  // The error-code overload reports failure without throwing. The path is returned even then, so
  // callers must still expect their own file operations to fail.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Warning("cannot create the data folder " + folder.string() + ": " + error.message());
  }
  return folder;
}

void SetDataFolder(const std::filesystem::path& folder) { S().dataFolder = folder; }
void ResetDataFolder() { S().dataFolder.reset(); }

std::string ClipboardText() {
  if (!VideoUp()) {
    return S().clipboard;
  }
  // SDL allocates this string, so it is copied and then released with SDL_free, which accepts
  // null.
  char* text = SDL_GetClipboardText();
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

void SetClipboardText(const std::string& text) {
  // SDL returns 0 on success; otherwise the text is kept in memory.
  if (VideoUp() && SDL_SetClipboardText(text.c_str()) == 0) {
    return;
  }
  S().clipboard = text;
}

}  // namespace engine::platform
