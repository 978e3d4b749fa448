/*
 * Holds the user-settings store to one contract: a typed fixture runs the same round-trip test
 * once against the QSettings-backed store and once against an in-memory fake, reaching both only
 * through the UserSettingsStore base. Before each test the fixture points QSettings' user-scope
 * INI path at a fresh temporary folder. A separate test writes with one store, lets it go out of
 * scope, reads back with a new one to check that values survive on disk, and then checks that
 * names reaching into other groups are refused without disturbing what is stored.
 */
#include "platform/usersettings.h"
#include "tests/support/fakes.h"
#include "tests/support/tempdir.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>

namespace lumen::platform {
namespace {

using test::TempDir;
using Values = std::vector<std::pair<QString, QString>>;

const QString kApp = QStringLiteral("Ravenote");
const QString kRecent = QStringLiteral("Recent Files");

// The real store in a configuration folder of its own, and the fake, held to
// the same contract.
template <typename Store>
class UserSettingsContract : public ::testing::Test {
 protected:
  // config is declared before store_, so both members exist before this body runs and the path is
  // set after the store is built.
  UserSettingsContract() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QFile::decodeName(config.path().c_str()));
  }
  TempDir config;
  Store store_;
};

using Stores = ::testing::Types<QSettingsUserStore, test::MemoryUserSettings>;
// Each TYPED_TEST below runs once for every type in Stores.
TYPED_TEST_SUITE(UserSettingsContract, Stores);

TYPED_TEST(UserSettingsContract, RoundTrip) {
  // Binding through the base reference limits the test to the interface both stores share.
  UserSettingsStore& store = this->store_;
  // A missing key yields the default argument, or an empty string when none is given.
  EXPECT_EQ(store.get(kApp, kRecent, "RecentFile1"), "");
  EXPECT_EQ(store.get(kApp, kRecent, "RecentFile1", "none"), "none");
  EXPECT_TRUE(store.values(kApp, kRecent).empty());

  // Written out of order, listed in key order.
  ASSERT_TRUE(store.set(kApp, kRecent, "RecentFile2", "/home/a/Older.fld"));
  ASSERT_TRUE(store.set(kApp, kRecent, "RecentFile1", QString::fromUtf8("/home/a/Caf\xC3\xA9 links.fld")));
  // These entries in another section and another application must survive the section removal
  // further down.
  ASSERT_TRUE(store.set(kApp, "Other", "RecentFile1", "elsewhere"));
  ASSERT_TRUE(store.set("Another", kRecent, "RecentFile1", "another app"));
  EXPECT_EQ(store.get(kApp, kRecent, "RecentFile1"),
            QString::fromUtf8("/home/a/Caf\xC3\xA9 links.fld"));
  // The two keys were written as 2 then 1 but come back sorted by key.
  EXPECT_EQ(store.values(kApp, kRecent),
            (Values{{"RecentFile1", QString::fromUtf8("/home/a/Caf\xC3\xA9 links.fld")},
                    {"RecentFile2", "/home/a/Older.fld"}}));

  ASSERT_TRUE(store.set(kApp, kRecent, "RecentFile2", ""));  // empty is a value
  EXPECT_EQ(store.get(kApp, kRecent, "RecentFile2", "default"), "");

  // After removal the default comes back, unlike the stored empty value just before, which was
  // returned in place of "default".
  ASSERT_TRUE(store.remove(kApp, kRecent, "RecentFile2"));
  EXPECT_EQ(store.get(kApp, kRecent, "RecentFile2", "gone"), "gone");
  // Removing the section leaves the same section of another application and other sections of this
  // one untouched.
  ASSERT_TRUE(store.removeSection(kApp, kRecent));
  EXPECT_TRUE(store.values(kApp, kRecent).empty());
  EXPECT_EQ(store.get(kApp, "Other", "RecentFile1"), "elsewhere");
  EXPECT_EQ(store.get("Another", kRecent, "RecentFile1"), "another app");
}

TEST(QSettingsUserStore, KeepsValuesInTheUsersConfigurationBetweenRuns) {
  TempDir config;
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QFile::decodeName(config.path().c_str()));
  {
    QSettingsUserStore writer;
    ASSERT_TRUE(writer.set(kApp, kRecent, "RecentFile1", "/home/a/links.fld"));
  }
  // The application argument names the .ini file, which lands in a subfolder of the configured
  // path.
  EXPECT_TRUE(fs::exists(config / "Lumenvale" / "Ravenote.ini"));
  QSettingsUserStore reader;
  EXPECT_EQ(reader.get(kApp, kRecent, "RecentFile1"), "/home/a/links.fld");

  // Names that would reach into other groups are refused.
  EXPECT_FALSE(reader.set(kApp, "Recent/Files", "k", "v"));
  // A backslash in a key is refused just like a slash in a section name.
  EXPECT_FALSE(reader.set(kApp, kRecent, "a\\b", "v"));
  EXPECT_FALSE(reader.removeSection(kApp, ""));
  // None of the refused calls changed the value already stored.
  EXPECT_EQ(reader.get(kApp, kRecent, "RecentFile1"), "/home/a/links.fld");
}

}  // namespace
}  // namespace lumen::platform
