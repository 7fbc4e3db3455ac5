// The build's folder graph: includes outside a folder's declared uses, a game
// header in the platform, and cycles among the declarations all fail, naming
// where; what keeps to the graph passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using zx::testsupport::ChildProcess;

// Points at the scripts in the source tree, so the tests run the build's real checks and not
// copies of them.
const std::string kCmakeDir = std::string(ZX_SOURCE_DIR) + "/cmake";

// Makes the missing parent folders first, because a stream does not create them. The stream is a
// temporary and closes at the end of its statement, so the file is complete before a child process
// reads it. An existing file is overwritten.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A scratch source tree with the folders menus, popups, profile and platform.
class FolderGraphTest : public ::testing::Test {
protected:
  // The rules, script and stamp files lie beside this folder and not in it, so they are no part of
  // the checked tree, and removing the tree does not remove them.
  fs::path Root() const { return fs::path(scratch_.File("tree")); }

  void Source(const std::string& file, const std::string& text) { WriteFile(Root() / file, text); }

  // Runs the include check of `folder` allowed to use `uses`.
  ChildProcess::Result CheckIncludes(const std::string& folder, const std::string& uses) {
    // All four folders are made even when a test puts no file in them, so every name in ZX_FOLDERS
    // exists on disk.
    for (const char* dir : {"menus", "popups", "profile", "platform"}) fs::create_directories(Root() / dir);
    const std::string rules = scratch_.File(folder + ".cmake");
    // The folder lists are quoted in the rules file because their semicolons separate list items
    // in CMake; the quotes keep each list together as one value.
    WriteFile(rules, "set(ZX_ROOT \"" + Root().string() + "\")\nset(ZX_FOLDER \"" + folder + "\")\nset(ZX_USES \"" +
                         uses + "\")\nset(ZX_FOLDERS \"menus;popups;profile;platform\")\n");
    // CMake needs the -D definitions before -P, or the script would not see them.
    return ChildProcess::Run(ZX_CMAKE_COMMAND,
                             {"-DZX_RULES=" + rules, "-DZX_STAMP=" + Stamp(), "-P", kCmakeDir + "/ZxCheckIncludes.cmake"},
                             "");
  }
  std::string Stamp() const { return scratch_.File("checked.stamp"); }

  // Declares folders (one "dir uses..." line each) and checks the graph.
  ChildProcess::Result CheckGraph(const std::vector<std::string>& declarations) {
    std::string script = "cmake_minimum_required(VERSION 3.25)\ninclude(\"" + kCmakeDir + "/ZxFolderGraph.cmake\")\n";
    // The line goes in unquoted, so CMake splits it at the spaces: "menus profile services"
    // becomes three arguments, the folder and then the two it uses.
    for (const std::string& line : declarations) script += "zx_declare_folder(" + line + ")\n";
    // The check comes after every declaration, so a folder may use one that is declared later, as
    // "a b" does before "b c" in the cases below.
    script += "zx_check_folder_graph()\n";
    const std::string file = scratch_.File("graph.cmake");
    WriteFile(file, script);
    return ChildProcess::Run(ZX_CMAKE_COMMAND, {"-P", file}, "");
  }

  // Each test gets a new fixture and so a new directory, but the cases inside one test share it.
  zx::testsupport::TempDir scratch_;
};

TEST_F(FolderGraphTest, IncludesFromItselfDeclaredFoldersAndOtherPathsPass) {
  Source("menus/Menu.h", "#pragma once\n#include \"menus/MenuCamera.h\"\n");
  Source("menus/Menu.cpp",
         "#include \"menus/Menu.h\"\n"
         "#include <vector>\n"
         "#include \"platform/core/World.h\"\n"
         "  #  include \"profile/GameData.h\"\n"
         "#include \"nlohmann/json.hpp\"\n"       // not a folder of the tree
         "// #include \"popups/SubTimer.h\"\n"    // commented out
         "const char* kText = \"#include \\\"popups/x.h\\\"\";\n");
  // Since popups is not among the uses, the check would fail if it took the commented-out include
  // or the one inside the string for real. The folder menus is not listed either, which shows that
  // a folder's own headers need no declaration.
  const auto result = CheckIncludes("menus", "profile;platform");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_TRUE(fs::exists(Stamp()));
}

TEST_F(FolderGraphTest, IncludesOutsideTheGraphFailNamingFileAndLine) {
  const struct {
    const char* what;
    const char* folder;
    const char* uses;
    const char* file;
    const char* text;
    const char* reported;
  } cases[] = {
      {"an undeclared game folder", "menus", "profile;platform", "menus/sub/MenuCamera.cpp",
       "#include \"menus/MenuCamera.h\"\n\n#include \"popups/SubTimer.h\"\n",
       "menus/sub/MenuCamera.cpp:3: error: includes \"popups/SubTimer.h\", but folder menus does not use popups"},
      {"a game folder from the platform", "platform", "", "platform/core/Thing.h",
       "#pragma once\n#include \"menus/Menu.h\"\n",
       "platform/core/Thing.h:2: error: includes \"menus/Menu.h\", but platform/ never includes game code"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left: its source file could add errors to this one, and an old
    // stamp would make the last check of the loop fail. CheckIncludes makes the folders again.
    fs::remove_all(Root());
    fs::remove(Stamp());
    Source(c.file, c.text);
    const auto result = CheckIncludes(c.folder, c.uses);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find(c.reported), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(Stamp()));
  }
}

TEST_F(FolderGraphTest, EveryOffendingLineIsReported) {
  Source("profile/A.cpp", "#include \"menus/Menu.h\"\n");
  Source("profile/B.cpp", "#include \"profile/A.h\"\n#include \"popups/P.h\"\n#include \"menus/M.h\"\n");
  const auto result = CheckIncludes("profile", "platform");
  EXPECT_NE(result.status, 0);
  for (const char* line : {"profile/A.cpp:1:", "profile/B.cpp:2:", "profile/B.cpp:3:"})
    EXPECT_NE(result.err.find(line), std::string::npos) << line << "\n" << result.err;
}

TEST_F(FolderGraphTest, DeclarationsFailOnCyclesAndUnknownFolders) {
  // A cycle is reported from one of its folders round to the same one again, and names only the
  // folders on the loop: in the longer loop d uses a without being part of it, and top merely
  // leads to low and mid.
  const struct {
    const char* what;
    std::vector<std::string> declarations;
    const char* reported;  // empty: the graph passes
  } cases[] = {
      {"a layered graph", {"platform", "profile", "services profile", "menus profile services", "popups menus profile"}, ""},
      {"two folders using each other", {"platform", "menus popups", "popups menus"}, "Folder cycle: menus -> popups -> menus"},
      {"a longer loop", {"a b", "b c", "c a", "d a"}, "Folder cycle: a -> b -> c -> a"},
      {"a loop below an innocent folder", {"top low", "low mid", "mid low"}, "Folder cycle: low -> mid -> low"},
      {"a folder using itself", {"menus menus"}, "Folder menus lists itself"},
      {"a use of an undeclared folder", {"profile", "menus profile popup"}, "Folder menus uses popup, which is not a declared folder"},
      {"a folder declared twice", {"menus", "menus"}, "Folder menus is declared twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = CheckGraph(c.declarations);
    // Made a std::string to compare the text, since == on two char pointers would compare
    // addresses.
    if (std::string(c.reported).empty()) {
      EXPECT_EQ(result.status, 0) << result.err;
    } else {
      EXPECT_NE(result.status, 0);
      // CMake prints its own text around an error message, so the expected words are searched for
      // within the output and not compared with the whole of it.
      EXPECT_NE(result.err.find(c.reported), std::string::npos) << result.err;
    }
  }
}

}  // namespace
