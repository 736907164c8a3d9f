// Sound effects in play: each moment plays its effect through the sound
// service, a match's sound rises with its points, and nothing plays while
// the options' "Sound Effects" box is clear.
#include "engine/engine_fixture.h"
#include "presentation/Music.h"
#include "presentation/SoundEffects.h"

namespace quellion::test {
namespace {

class SoundEffectsTest : public EngineTest {
  protected:
    FakeAudio audio;
    SoundEffects sounds{audio, options};

    void SetUp() override {
        EngineTest::SetUp();
        // Each effect's image is its file's name without ".wav".
        for (const char* name : SoundEffects::fileNames()) {
            const std::string n = name;
            sounds.setImage(n, n.substr(0, n.size() - 4));
        }
        game.setSoundEffects(&sounds);
        options.setChecked(Opt::AutoMatch, true);
        options.setChecked(Opt::PermitTargets, false);
    }

    // Lets the removal time pass and runs the game tick.
    void removeDue() {
        platform.now += 300;
        game.idle();
    }
    // The effects played since the last question, in order.
    std::string heard() {
        std::string out;
        for (const std::string& e : audio.effects)
            out += (out.empty() ? "" : " ") + e;
        audio.effects.clear();
        return out;
    }
};

TEST_F(SoundEffectsTest, AShotLandsMatchesAndItsTilesGo) {
    word(5, 8, 1, 0, "ATS");
    target(12, 10, "X");  // keeps the level open
    shoot(2, 8, "C");
    EXPECT_EQ(heard(), "shot landing match1");
    platform.now += 100;
    game.idle();
    EXPECT_EQ(heard(), "");  // not due yet
    removeDue();
    EXPECT_EQ(heard(), "removal");
}

TEST_F(SoundEffectsTest, AMatchSoundsHigherWithMorePoints) {
    word(5, 8, 1, 0, "ATER");
    target(12, 10, "X");
    shoot(2, 8, "C");  // CATER, 11 points
    EXPECT_EQ(heard(), "shot landing match2");
    struct Case {
        int points, step;
    } cases[] = {{-3, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}, {500, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(SoundEffects::matchStep(c.points), c.step) << c.points;
}

TEST_F(SoundEffectsTest, TheLastTilesGoneWinTheLevel) {
    word(5, 8, 1, 0, "ATS");
    shoot(2, 8, "C");
    heard();
    removeDue();
    EXPECT_EQ(heard(), "removal level");
    EXPECT_EQ(lastFlash(), "Advance to next level");
}

TEST_F(SoundEffectsTest, AClickThatCostsAPointForNothingSaysSoAndAFreeOneIsSilent) {
    target(12, 10, "X");
    const int before = game.score();
    pointAt(8, 8);  // an empty field cell
    EXPECT_EQ(game.click(), ClickOutcome::Nothing);
    EXPECT_EQ(game.score(), before - 1);
    EXPECT_EQ(heard(), "wasted");
    game.pointerMoved(-50, -50);  // off the grid: not taken, not charged
    EXPECT_EQ(game.click(), ClickOutcome::Ignored);
    EXPECT_EQ(game.score(), before - 1);
    EXPECT_EQ(heard(), "");
}

TEST_F(SoundEffectsTest, TimeRunningOutEndsTheGameWithItsSound) {
    options.setChecked(Opt::Timer, true);
    game.newGame();
    heard();
    for (int n = 0; records.empty() && n < 1000; n++) {
        platform.now += 500;
        game.clockTick();
    }
    EXPECT_EQ(heard(), "timeup");
    EXPECT_EQ(records, std::vector<std::string>{"F"});
}

TEST_F(SoundEffectsTest, TheBonusWordHasASoundOfItsOwn) {
    std::string many = "\r\n";
    for (int i = 0; i < 300; i++)
        many += "CATS\r\n";
    useText(many);
    game.newGame();
    relay();
    word(5, 8, 1, 0, "ATS");
    target(12, 10, "X");
    heard();
    shoot(2, 8, "C");
    EXPECT_EQ(heard(), "shot landing match1 bonus");
    EXPECT_EQ(game.frame().ruleText, "       CATS, 6 points + 40 for the bonus word");
}

TEST_F(SoundEffectsTest, NothingPlaysWhileTheEffectsAreOff) {
    options.setChecked(Opt::SoundEffects, false);
    word(5, 8, 1, 0, "ATS");
    shoot(2, 8, "C");
    pointAt(8, 10);
    game.click();
    removeDue();  // the level is won
    EXPECT_EQ(lastFlash(), "Advance to next level");
    EXPECT_EQ(heard(), "");
}

TEST_F(SoundEffectsTest, EffectsPlayAtTheirSlidersVolume) {
    options.setValue(Opt::tbEffects, 3);
    target(12, 10, "X");
    pointAt(8, 8);
    game.click();
    EXPECT_EQ(heard(), "wasted");
    EXPECT_EQ(audio.effectsLevel, SliderVolume(3));
}

TEST(SoundEffectFiles, AMissingFileLeavesItsEffectSilent) {
    TempDir dir;
    dir.write("SOUNDS/SHOT.WAV", "bang");
    FakeAudio audio;
    Options options;
    SoundEffects sounds(audio, options);
    sounds.load(dir.dir() + "SOUNDS/");
    sounds.play(Effect::ShotFired);
    sounds.play(Effect::TileLanded);
    EXPECT_EQ(audio.effects, std::vector<std::string>{"bang"});
}

}  // namespace
}  // namespace quellion::test
