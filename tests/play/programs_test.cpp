/*
 * Runs the built executables as child processes and judges them by exit status, captured output
 * and the files they leave. Each test passes Run some environment settings, a command line and a
 * script; Run keeps all files of the run in the test's temporary folder, where the test then looks
 * for pictures and the log.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "platform/storage/files.h"
#include "platform/system/folders.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Starts the built programs from a shell, with no display and a data folder of their own.
class Programs : public testing::Test {
protected:
    struct Outcome {
        bool succeeded;
        std::string output, errors;
    };

    // The script is both standard input and a file named input in the working folder, so a command
    // can read it as "-" or by name. The command goes in unquoted, so the shell splits its
    // arguments.
    Outcome Run(const std::string& environment, const std::string& command, const std::string& input = "") {
        EXPECT_TRUE(WriteFile(folder.Path() / "input", input));
        const int status = std::system(
            fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' {1} "
                        "timeout 120 '{2}'/{3} <input >output 2>errors",
                        folder.Path().string(), environment, AssetFolder().parent_path().string(), command)
                .c_str());
        // An ordinary failure exits with 1, while timeout gives 124 once the 120 seconds are up.
        EXPECT_LE(WEXITSTATUS(status), 1) << "it crashed or hung";
        return {status == 0, *ReadFile(folder.Path() / "output"), *ReadFile(folder.Path() / "errors")};
    }

    // Shared by the runs within one test: each overwrites input, output and errors.
    TemporaryFolder folder;
};

// Names a vendor file that does not exist, so EGL finds no driver to load.
constexpr const char* kNoOpenGl = "__EGL_VENDOR_LIBRARY_FILENAMES=none.json";

TEST_F(Programs, ThePlayToolPrintsOnlyTheStateAndWritesPictures) {
    const Outcome outcome = Run("", "kiramo-play --seed 3 --size 640x480 -", "wait 1\nshot a b.png\nstate\n");
    EXPECT_TRUE(outcome.succeeded) << outcome.errors;
    EXPECT_THAT(outcome.output, testing::MatchesRegex("\\{\"scene\":[^\n]*\\}\n"));
    // A missing picture reads as empty text and fails the check instead of dereferencing nothing.
    EXPECT_THAT(ReadFile(folder.Path() / "a b.png").value_or(""), StartsWith("\x89PNG"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "kiramo" / "kiramo.log"));
}

TEST_F(Programs, ThePlayToolNeedsNoOpenGlWhenItDrawsNothing) {
    EXPECT_TRUE(Run(kNoOpenGl, "kiramo-play --no-draw input", "random 1 2\nstate").succeeded);
}

TEST_F(Programs, WhatCannotStartOrBeDoneSaysWhyInOneLine) {
    ASSERT_TRUE(WriteFile(folder.Path() / "no-fonts.conf", "<fontconfig><cachedir>.</cachedir></fontconfig>"));
    const std::string noFonts = "FONTCONFIG_FILE=" + (folder.Path() / "no-fonts.conf").string();
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"", "kiramo", "no display"},
        {noFonts, "kiramo", "fonts-noto-cjk"},
        {kNoOpenGl, "kiramo-play -", "libgl1-mesa-dri"},
        {"", "kiramo-play --no-draw -", "line 1"},
        {"", "kiramo-play --seed -", "usage"},
        {"", "kiramo-play missing.txt", "cannot be read"},
    };
    for (const auto& [environment, command, reason] : cases) {
        const Outcome outcome = Run(environment, command, "tap Nothing\nstate");
        EXPECT_FALSE(outcome.succeeded) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        EXPECT_EQ(outcome.output, "");
    }
}

}  // namespace
}  // namespace kiramo
