#include "nextmission/vornholdRoad.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

TEST(vornholdRoad, anEmptyFolderIsToldToRunVornforgeAndGetsNoFile) {
  tempFolder folder;
  scriptedConsole screen("c\n");
  EXPECT_EQ(runVornhold(), 0);
  EXPECT_EQ(screen.printed(),
            "Please wait...\n\n\n"
            "The campaign hasn' t been initialized yet.\n"
            "Please, run the Vornforge.exe.\n\n"
            "Press 'c' and then ENTER to continue!\n");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}
