/*
 * Checks which decimal separator a Culture takes from an explicit string, a locale name or the
 * process environment. Unknown locale names quietly give the invariant point, while unusable
 * explicit separators throw.
 */
#include "engine/Text/Culture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace rue::engine {
namespace {

TEST(Culture, InvariantAndExplicitSeparators) {
    EXPECT_EQ(Culture::Invariant().DecimalSeparator(), ".");
    EXPECT_EQ(Culture().DecimalSeparator(), ".");
    EXPECT_EQ(Culture(",").DecimalSeparator(), ",");
    EXPECT_THROW(Culture(""), std::invalid_argument);
    EXPECT_THROW(Culture("123456789"), std::invalid_argument);
}

TEST(Culture, UnknownLocalesFallBackToInvariant) {
    EXPECT_EQ(Culture::FromLocaleName("C").DecimalSeparator(), ".");
    EXPECT_EQ(Culture::FromLocaleName("xx_NOWHERE.UTF-8").DecimalSeparator(), ".");
}

// A French locale compiled for the test alone (the system need not have it
// generated), read through LOCPATH as any process would read it.
TEST(Culture, ReadsTheSeparatorOfARealLocale) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rue-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string compile =
        "localedef -i fr_FR -f UTF-8 " + (dir / "fr_FR.UTF-8").string() + " >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) {
        // GTEST_SKIP returns from the test, so the folder has to be removed first.
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "localedef or the fr_FR locale source is missing (Debian package locales)";
    }
    ::setenv("LOCPATH", dir.c_str(), 1);
    const Culture french = Culture::FromLocaleName("fr_FR.UTF-8");
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    // LC_ALL outranks the other locale variables, so the user's own LANG cannot change the result.
    const Culture fromEnvironment = Culture::FromProcessLocale();
    ::unsetenv("LC_ALL");
    ::unsetenv("LOCPATH");
    std::filesystem::remove_all(dir);
    // Checked only after the variables are unset and the folder is gone, so a failure leaves
    // neither behind.
    EXPECT_EQ(french.DecimalSeparator(), ",");
    EXPECT_EQ(fromEnvironment.DecimalSeparator(), ",");
}

}  // namespace
}  // namespace rue::engine
