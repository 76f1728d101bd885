// Where the game finds its files: beside an installed binary, else as compiled.
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/InstallPaths.h"
#include "support/TempFolder.h"

// Nothing is written at bin/hayfield: the path alone leads to share/hayfield, found from the
// folder above bin.
TEST(InstallPaths, AnInstalledBinaryReadsTheShareFolderBesideIt) {
    TempFolder prefix("hayfield-install");
    prefix.Write("share/hayfield/assets/LevelData/1.json", R"({"h": 1, "info": "1"})");
    prefix.Write("share/hayfield/fonts/HayfieldSans.otf", "font");
    const InstallPaths paths = FindInstallPaths(prefix.File("bin/hayfield"));
    EXPECT_EQ(paths.assetDir, prefix.File("share/hayfield/assets"));
    EXPECT_EQ(paths.fontFile, prefix.File("share/hayfield/fonts/HayfieldSans.otf"));
}

// The level assets decide for both paths: the font file exists here, yet fontFile stays empty too.
TEST(InstallPaths, AShareFolderWithoutLevelAssetsIsNotTheGames) {
    TempFolder prefix("hayfield-install");
    prefix.Write("share/hayfield/fonts/HayfieldSans.otf", "font");
    const InstallPaths paths = FindInstallPaths(prefix.File("bin/hayfield"));
    EXPECT_EQ(paths.assetDir, "");  // the compiled-in folder
    EXPECT_EQ(paths.fontFile, "");
    // An empty binary path, with no folder to search beside, gives the same empty result.
    EXPECT_EQ(FindInstallPaths("").assetDir, "");
}

TEST(InstallPaths, VersionAndNoAdsAreOptionsOfTheirOwn) {
    EXPECT_TRUE(ParseAppOptions({"--version"}).version);
    EXPECT_TRUE(ParseAppOptions({"--headless", "--version"}).version);  // needs no script
    const AppOptions bot = ParseAppOptions({"--headless", "--bot", "--no-ads"});
    EXPECT_TRUE(bot.botNoAds);
    // The flag is off unless asked for, so the check above cannot pass by default.
    EXPECT_FALSE(ParseAppOptions({"--headless", "--bot"}).botNoAds);
}
