// The system's texts in the failure lines stay English when the desktop speaks another
// language: with a German locale in force, the C library's own strerror is German, and the
// lines are not; the window's sentences take the German.
#include "core/common/system_reason.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/start/start_folder.h"
#include "tests/support/temp_folder.h"

namespace {

using sysdeck::test::TempFolder;

// Makes the German locale in `folder` (the system's locale sources, as the `locales`
// package has them), so that the test does not depend on the machine's own locales.
void make_german_locale(const std::string& folder) {
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    // Deliberately ignored: localedef may warn and still write the locale; what counts is
    // that setlocale can use it, which the fixture asserts.
    (void)std::system(command.c_str());
}

class GermanDesktop : public testing::Test {
protected:
    void SetUp() override {
        make_german_locale(locales_.path());
        ASSERT_EQ(::setenv("LOCPATH", locales_.path().c_str(), 1), 0);
        ASSERT_EQ(::setenv("LC_ALL", "de_DE.UTF-8", 1), 0);
        ASSERT_NE(::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "no German locale could be made (the locales package gives its sources)";
    }
    void TearDown() override {
        ::setlocale(LC_ALL, "C");
        ::unsetenv("LC_ALL");
        ::unsetenv("LOCPATH");
    }

private:
    TempFolder locales_;
};

TEST_F(GermanDesktop, FailureLinesKeepTheSystemsEnglish) {
    // The fault this guards against: the library's text follows the locale.
    ASSERT_NE(std::string(std::strerror(ENOENT)), "No such file or directory");

    EXPECT_EQ(sysdeck::system_reason(ENOENT), "No such file or directory");
    EXPECT_EQ(sysdeck::system_reason(EACCES), "Permission denied");
    const sysdeck::StartFolderFailure failure{sysdeck::StartFolderFailureKind::not_entered,
                                              sysdeck::StartFolder::named, "/nowhere", ENOENT};
    EXPECT_EQ(sysdeck::describe(failure),
              "cannot work in the folder \"/nowhere\" (named on the command line): No such file "
              "or directory");

    // The window, which speaks the desktop's language, gives the system's text in it.
    EXPECT_EQ(sysdeck::desktop_system_reason(ENOENT), std::strerror(ENOENT));
    const std::string told = sysdeck::sentence_for(failure).told(
        {[](const sysdeck::Words& words) { return std::string(words.text); },
         [](const std::string& text) { return text; }, sysdeck::desktop_system_reason});
    EXPECT_NE(told.find(std::strerror(ENOENT)), std::string::npos) << told;
}

}  // namespace
