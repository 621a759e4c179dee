/*
 * Runs the content builder over a temporary source tree and checks what it builds, skips, removes
 * and refuses. Work is split into jobs, one for each step and top-level folder, which reports name
 * like "sprites ui". Tests change files between builds and compare the report and the output
 * folder. Three small steps defined here plug into the builder to cover grouping, sources that
 * change during a build, and steps that depend on the output of others.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/content/Atlas.h"
#include "Engine/content/ContentError.h"
#include "Engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

using content::ContentError;
using Labels = std::vector<std::string>;

class ContentBuilderTest : public ContentTest {
 protected:
  ContentBuilderTest() {
    Write("ui/art/theme.sprites", "panel : svg rounded w=32 h=32 r=6 fill=#2c4a43 border=8\n");
    Write("ui/art/ui.sounds", "click : tone sine f=880 d=0.05\n");
    Write("arena/arena.sprites", "disc : svg circle d=16\n");
    Write("notes.txt", "read by no step\n");
  }
};

TEST_F(ContentBuilderTest, BuildsEachGroupOnceAndAgainOnlyWhenItsSourcesChange) {
  content::BuildReport first = Build();
  // The order is by step first and by group within a step, so both sprite jobs come before the
  // sounds.
  EXPECT_EQ(first.built, (Labels{"sprites arena", "sprites ui", "sounds ui"}));
  EXPECT_TRUE(std::filesystem::exists(out / "ui/atlas-0.png"));
  EXPECT_TRUE(std::filesystem::exists(out / "ui/atlas.index"));
  EXPECT_TRUE(std::filesystem::exists(out / "ui/sounds/click.wav"));
  EXPECT_TRUE(std::filesystem::exists(out / "arena/atlas.index"));

  EXPECT_TRUE(Build().built.empty());

  Write("ui/art/theme.sprites", "panel : svg rounded w=40 h=32 r=6 fill=#2c4a43 border=8\n");
  content::BuildReport third = Build();
  EXPECT_EQ(third.built, Labels{"sprites ui"});
  // The other two of the three jobs, arena's sprites and ui's sounds, are untouched.
  EXPECT_EQ(third.skipped.size(), 2u);

  std::filesystem::remove(out / "arena/atlas-0.png");  // lost output is rebuilt even though the sources did not change
  EXPECT_EQ(Build().built, Labels{"sprites arena"});
}

TEST_F(ContentBuilderTest, AMistakeStopsTheBuildAndKeepsTheLastGoodOutput) {
  Build();
  std::string goodIndex = Read(out / "ui/atlas.index");
  std::string goodPage = Read(out / "ui/atlas-0.png");
  Write("ui/art/theme.sprites",
        "panel : svg rounded w=48 h=32 border=8\n"
        "badge : svg circle d=16 fil=#ffffff\n");
  try {
    Build();
    ADD_FAILURE() << "the mistake passed";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "ui/art/theme.sprites");
    EXPECT_EQ(e.Line(), 2);
    EXPECT_NE(e.Reason().find("unknown field 'fil'"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Read(out / "ui/atlas.index"), goodIndex);
  EXPECT_EQ(Read(out / "ui/atlas-0.png"), goodPage);
  EXPECT_FALSE(std::filesystem::exists(out / ".staging"));

  // Mended, it builds; the mistake was not recorded as built.
  Write("ui/art/theme.sprites", "panel : svg rounded w=48 h=32 border=8\n");
  EXPECT_EQ(Build().built, Labels{"sprites ui"});
}

TEST_F(ContentBuilderTest, DuplicateNamesAcrossTheFilesOfAGroupAreMistakes) {
  Write("ui/art/more.sprites", "\npanel : svg rect w=8 h=8\n");
  try {
    Build();
    ADD_FAILURE() << "the duplicate passed";
  } catch (const ContentError& e) {
    // Files are read in name order: more.sprites comes first, so theme.sprites holds the duplicate.
    EXPECT_EQ(e.File(), "ui/art/theme.sprites");
    EXPECT_EQ(e.Line(), 1);
    EXPECT_NE(e.Reason().find("duplicate sprite 'panel' (first at ui/art/more.sprites:2)"), std::string::npos)
        << e.what();
  }
}

TEST_F(ContentBuilderTest, OutputsOfRemovedSourcesAndRecipesGo) {
  Build();
  Write("ui/art/ui.sounds", "tap : tone sine f=440 d=0.05\n");
  Build();
  // The sounds job ran again for `tap`, and what it made for a recipe that is gone must not linger
  // beside the new file.
  EXPECT_FALSE(std::filesystem::exists(out / "ui/sounds/click.wav"));
  EXPECT_TRUE(std::filesystem::exists(out / "ui/sounds/tap.wav"));

  // This was the only source of the arena sprites, so the job itself disappears: it is reported as
  // removed, and its output goes with it.
  std::filesystem::remove(source / "arena/arena.sprites");
  content::BuildReport report = Build();
  EXPECT_EQ(report.removed, Labels{"sprites arena"});
  EXPECT_FALSE(std::filesystem::exists(out / "arena/atlas.index"));
  EXPECT_TRUE(std::filesystem::exists(out / "ui/atlas.index"));
}

// A step added from outside, as later steps are: it sees only its own files, grouped by folder.
class CountStep final : public content::ExtensionStep {
 public:
  CountStep() : ExtensionStep(".count") {}
  std::string Name() const override { return "count"; }
  int Version() const override { return 1; }
  void Run(const content::StepJob& job) const override {
    // Writes how many files the job was given, which lets the test see the grouping from the
    // output.
    std::string n = std::to_string(job.inputs.size());
    content::WriteOutput(job.outDir / "count.txt", n.data(), n.size());
  }
};

TEST_F(ContentBuilderTest, StepsArePluggable) {
  Write("ui/a.count", "");
  Write("ui/art/b.count", "");
  content::ContentBuilder builder = content::MakeContentBuilder(source, out);
  builder.AddStep(std::make_unique<CountStep>());
  // `ui/a.count` and `ui/art/b.count` share the top folder `ui` and so form one job with two
  // inputs. Arena has no `.count` file and gets no job. The added step runs after the built-in
  // ones.
  EXPECT_EQ(builder.Build().built, (Labels{"sprites arena", "sprites ui", "sounds ui", "count ui"}));
  EXPECT_EQ(Read(out / "ui/count.txt"), "2");
}

// Copies its files, after `saving` has changed a source on disk: a save, a stash or a checkout while the build runs.
class SavedWhileRunningStep final : public content::ExtensionStep {
 public:
  explicit SavedWhileRunningStep(std::function<void()> saving) : ExtensionStep(".note"), saving_(std::move(saving)) {}
  std::string Name() const override { return "notes"; }
  int Version() const override { return 1; }
  void Run(const content::StepJob& job) const override {
    // Must run before the sources are read below: the file on disk may then differ from what the
    // build hashed, and the output shows which of the two texts the step received.
    saving_();
    for (const auto& file : job.inputs) {
      std::string text = content::ReadSource(file);
      content::WriteOutput(job.outDir / std::filesystem::path(file.relative).filename(), text.data(), text.size());
    }
  }

 private:
  std::function<void()> saving_;
};

TEST_F(ContentBuilderTest, ASourceChangedWhileItsStepRunsIsBuiltAgainAtTheNextBuild) {
  struct Case {
    const char* name;
    const char* duringBuild;  // written while the step runs
    const char* afterBuild;   // then written before the next build (null: left as it is)
  };
  const Case cases[] = {
      {"an editor's save", "Fourth pass", nullptr},
      {"a stash while the build runs, popped after it", "Third pass", "Fourth pass"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without output, so the first build has to run the step.
    std::filesystem::remove_all(out);
    Write("road/chapter.note", "Fourth pass");
    std::function<void()> saving = [&] { Write("road/chapter.note", c.duringBuild); };
    auto build = [&] {
      content::ContentBuilder builder = content::MakeContentBuilder(source, out);
      // The inner lambda refers to the variable `saving`, not to its present value, so assigning a
      // new function to it later changes what the next build does.
      builder.AddStep(std::make_unique<SavedWhileRunningStep>([&] { saving(); }));
      return builder.Build();
    };
    EXPECT_EQ(build().built.back(), "notes road");
    // What the step built is what the build hashed.
    EXPECT_EQ(Read(out / "road/chapter.note"), "Fourth pass");

    // The second build must leave the source alone; otherwise it would overwrite the text it is
    // being tested on.
    saving = [] {};
    if (c.afterBuild != nullptr) {
      Write("road/chapter.note", c.afterBuild);
    }
    // Read from disk because a case without `afterBuild` leaves whatever the step's run wrote.
    const std::string now = Read(source / "road/chapter.note");
    content::BuildReport second = build();
    EXPECT_EQ(Read(out / "road/chapter.note"), now);
    // Only a text other than the one first built calls for another run. With the stash, "Third
    // pass" is on disk during the build, but "Fourth pass" is back before the next, so nothing is
    // due.
    EXPECT_EQ(!second.built.empty(), now != "Fourth pass");
  }
}

// A later step that names sprites: each line of a `.uses` file is a sprite that must exist.
class UsesStep final : public content::ExtensionStep {
 public:
  UsesStep() : ExtensionStep(".uses") {}
  std::string Name() const override { return "uses"; }
  int Version() const override { return 1; }
  // Declares that this step depends on the output of the sprites step, so a change there makes its
  // jobs run again even when their own sources are the same.
  std::vector<std::string> Reads() const override { return {"sprites"}; }
  void Run(const content::StepJob& job) const override {
    for (const auto& file : job.inputs) {
      // Each line has the form of a recipe, `name : kind`, so in "icon : arena/disc" the sprite to
      // look up is the kind.
      for (const content::Recipe& r : content::ParseRecipes(content::ReadSource(file), file.relative)) {
        if (!content::HasBuiltSprite(job.outRoot, r.kind)) {
          // Throws with the recipe's own file and line, so the error points at the line that names
          // the sprite, not at the sprite's group.
          throw ContentError(r.file, r.line, "missing sprite '" + r.kind + "'");
        }
      }
    }
    content::WriteOutput(job.outDir / "uses.ok", "", 0);
  }
};

TEST_F(ContentBuilderTest, AStepThatReadsSpritesRefusesAMissingOneAndFollowsTheirChanges) {
  Write("shop/shop.uses", "bg : ui/panel\nicon : arena/disc\n");
  // Makes a new builder on each call, so no knowledge of the last build is carried over in the
  // builder object.
  auto build = [&] {
    content::ContentBuilder builder = content::MakeContentBuilder(source, out);
    builder.AddStep(std::make_unique<UsesStep>());
    return builder.Build();
  };
  EXPECT_EQ(build().built.back(), "uses shop");
  // Depending on sprites does not by itself cause a rebuild; with no sprite changed, the step is
  // skipped.
  EXPECT_TRUE(build().built.empty());

  // The sprite goes: the unchanged file that names it is checked again, and refused.
  Write("arena/arena.sprites", "dot : svg circle d=16\n");
  try {
    build();
    ADD_FAILURE() << "the missing sprite passed";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "shop/shop.uses");
    EXPECT_EQ(e.Line(), 2);
    EXPECT_EQ(e.Reason(), "missing sprite 'arena/disc'");
  }
}

}  // namespace
}  // namespace engine::testing
