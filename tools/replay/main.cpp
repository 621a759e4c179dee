// lumo-replay: plays a level with a simple bot and saves the recording, or re-runs a recording and checks that it
// gives the result it recorded. Both print "frames=N win=0|1 hash=HEX" last.
//
//   lumo-replay record --level 1011 --seed 7 battle.rec
//   lumo-replay check battle.rec

#include <CLI/CLI.hpp>
#include <iostream>

#include "BattleCore/kernel/Battle.h"
#include "ReplayHost.h"
#include "ReplayRun.h"

using namespace lumo::replay;

namespace {

// Saves before it prints: if the save throws, neither output line appears and main keeps its
// failing exit code.
int Record(const StartData& start, const std::string& file, bool trace) {
  BotSummary summary;
  const Recording recording = RecordBattle(start, &summary, trace);
  SaveRecording(file, recording);
  std::cout << SummaryLine(summary) << "\n";
  std::cout << ResultLine(recording.result) << "\n";
  return 0;
}

// Succeeds only when the fresh result equals the one stored in the file. On a difference the
// stored result goes to stderr and the fresh one to stdout, so stdout still ends with the result
// line in both cases.
int Check(const std::string& file) {
  const Recording recording = LoadRecording(file);
  const BattleResult result = ReplayBattle(recording);
  if (!(result == recording.result)) {
    std::cerr << "lumo-replay: " << file << ": the re-run differs from the recording (" << ResultLine(recording.result)
              << ")\n";
    std::cout << ResultLine(result) << "\n";
    return 1;
  }
  std::cout << ResultLine(result) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Records a bot's battle of a level, or checks a recording against a fresh run."};
  app.require_subcommand(1);
  std::string content = DefaultContentDir().string();
  app.add_option("--content", content, "The built content folder (tables and battle data)");

  uint32_t level = 0, frames = 30 * 60 * 10;
  int32_t seed = 1;
  // Held as an int and narrowed to uint8_t only when the battle starts. The IsMember check below
  // admits nothing above 99, so the cast loses nothing.
  int type = 1;
  std::string recordFile, checkFile;
  CLI::App* record = app.add_subcommand("record", "Play a level with the bot and save the recording");
  record->add_option("--level", level, "Level id")->required();
  record->add_option("--seed", seed, "The battle's seed");
  record
      ->add_option("--type", type,
                   "Level type: 1 normal, 3 endless, 4 world boss, 5 martial hall, 6 grotto, "
                   "7 XianDao, 8 god tree, 99 skill editor")
      ->check(CLI::IsMember({1, 3, 4, 5, 6, 7, 8, 99}));
  record->add_option("--frames", frames, "Frame limit");
  int32_t players = 1;
  record->add_option("--players", players, "Players the bot controls")->check(CLI::Range(1, 4));
  bool trace = false;
  record->add_flag("--trace", trace, "Print the battle's state every ten seconds");
  record->add_option("FILE", recordFile, "The recording to write")->required();
  CLI::App* check = app.add_subcommand("check", "Re-run a recording and compare its result");
  check->add_option("FILE", checkFile, "The recording to check")->required();
  // Returns from main on a parse error or a help request, before any driver is registered.
  CLI11_PARSE(app, argc, argv);

  // Declared outside the try block so that it outlives its registration: the pointer given to
  // RegDriver is cleared below, while the host still exists.
  ReplayHost host(content);
  BattleCore::BattleCoreMgr::RegDriver(&host);
  // Starts as a failure, so a caught exception ends the program with 1.
  int rc = 1;
  try {
    // A subcommand converts to true when it was given, and require_subcommand(1) lets exactly one
    // through, so one of these two lines runs.
    if (*record) rc = Record(BotStart(level, static_cast<uint8_t>(type), seed, frames, players), recordFile, trace);
    if (*check) rc = Check(checkFile);
  } catch (const RecordingError& error) {
    // checkFile stays empty when the record subcommand ran, which is how the message picks the
    // file to name.
    std::cerr << "lumo-replay: " << (checkFile.empty() ? recordFile : checkFile) << ": " << error.what() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "lumo-replay: " << error.what() << "\n";
  }
  BattleCore::BattleCoreMgr::RegDriver(nullptr);
  return rc;
}
