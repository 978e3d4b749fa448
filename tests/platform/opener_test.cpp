#include "platform/opener.h"
#include "tests/support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

// Readable failures.
void PrintTo(const QUrl& url, std::ostream* os) { *os << url.toString().toStdString(); }

namespace lumen::platform {
namespace {

using test::TempDir;

// Expected file URLs are built from the real on-disk spelling, decoded the way Qt decodes file
// names, so they compare equal to what urlFor returns for a differently cased target.
QUrl fileUrl(const fs::path& path) { return QUrl::fromLocalFile(QFile::decodeName(path.c_str())); }

// The opener with drives gets a callback that always agrees; the second is built from the working
// directory alone, so only it lacks a DriveMap.
TEST(HostDesktopOpener, TargetsBecomeAddresses) {
  TempDir dir;
  fs::create_directories(dir / "work");
  fs::create_directories(dir / "drives/c");
  dir.write("work/page.htm", "<p>");
  dir.write("drives/c/Index.HTM", "<p>");
  WorkDir work(dir / "work");
  DriveMap drives(dir / "drives");
  HostDesktopOpener opener(work, &drives, [](const QUrl&) { return true; });
  HostDesktopOpener withoutDrives(work);

  struct Case {
    std::string target;
    QUrl url;  // empty: names nothing
  };
  const Case cases[] = {
      {"https://www.example.org/a?b=c", QUrl("https://www.example.org/a?b=c")},
      {"  http://example.org  ", QUrl("http://example.org")},
      {"www.example.org/kjv", QUrl("http://www.example.org/kjv")},
      {"WWW.Example.org", QUrl("http://WWW.Example.org")},
      {"mailto:someone@example.org", QUrl("mailto:someone@example.org")},
      {"PAGE.HTM", fileUrl(dir / "work/page.htm")},
      {(dir / "WORK/Page.htm").string(), fileUrl(dir / "work/page.htm")},
      {"c:\\index.htm", fileUrl(dir / "drives/c/Index.HTM")},
      {"C:/INDEX.htm", fileUrl(dir / "drives/c/Index.HTM")},
      {"missing.htm", QUrl()},
      {"c:\\missing.htm", QUrl()},
      {"", QUrl()},
      {"   ", QUrl()},
  };
  for (const Case& c : cases) EXPECT_EQ(opener.urlFor(c.target), c.url) << c.target;
  // Without a DriveMap a drive-letter path resolves to nothing, while bare names still resolve in
  // the working directory.
  EXPECT_EQ(withoutDrives.urlFor("c:\\index.htm"), QUrl());
  EXPECT_EQ(withoutDrives.urlFor("page.htm"), fileUrl(dir / "work/page.htm"));
}

// open returns the callback's answer. A missing file or an empty target never reaches the
// callback, so asked ends with just three URLs: the two successes and the refused second web
// address.
TEST(HostDesktopOpener, OpensOnlyWhatExistsAndReportsTheDesktopsAnswer) {
  TempDir dir;
  dir.write("page.htm", "<p>");
  WorkDir work(dir.path());
  std::vector<QUrl> asked;
  bool answer = true;
  HostDesktopOpener opener(work, nullptr, [&](const QUrl& url) {
    asked.push_back(url);
    return answer;
  });

  EXPECT_TRUE(opener.open("http://example.org"));
  EXPECT_TRUE(opener.open("Page.htm"));
  EXPECT_FALSE(opener.open("gone.htm"));
  EXPECT_FALSE(opener.open(""));
  answer = false;
  EXPECT_FALSE(opener.open("http://example.org"));
  EXPECT_EQ(asked, (std::vector<QUrl>{QUrl("http://example.org"), fileUrl(dir / "page.htm"),
                                      QUrl("http://example.org")}));
}

}  // namespace
}  // namespace lumen::platform
