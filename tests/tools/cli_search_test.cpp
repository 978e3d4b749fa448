// tavora-cli search as a program: the readers' testament search, and with
// --book the search window's search of one book or testament.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "tests/support/tempdir.h"

namespace lumen {
namespace {

// The exit code stays -1 when the process crashed, was killed or timed out.
struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

class CliSearch : public ::testing::Test {
 protected:
  // Verse lines end in CR LF. Only the Old Testament plain file and the New Testament Strong's
  // file exist, so a plain New Testament search has no file to read.
  void SetUp() override {
    dir.write("oldtsmt.asc",
              "Ge:1:1: In the beginning God created the heaven and the earth.\r\n"
              "Job:1:1: There was a man in the land of Uz; love,\r\n"
              "Job:1:2: And love was born\r\n"
              "Psalms:1:1: Blessed is the man; love the law\r\n");
    dir.write("nwtsmts.asc", "M't:1:1: The book 976 of the generation 1078\r\n");
  }
  Outcome run(const QStringList& args) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    // The tool runs in the temporary folder, so it reads the files written above and leaves its
    // work files (BKS.TMP, PRINT.FIL, DUM2.TMP) there for the checks.
    process.start(QStringLiteral(TAVORA_CLI_EXE), args);
    Outcome result;
    // A run longer than 60 seconds is killed and reported as a failure with empty output.
    if (!process.waitForFinished(60000)) {
      process.kill();
      process.waitForFinished();
      ADD_FAILURE() << "tavora-cli did not finish";
      return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
  }

  test::TempDir dir;
};

TEST_F(CliSearch, BookSearchFollowsTheWindowsRules) {
  Outcome job = run({"search", "OT", "love", "--book", "job"});
  EXPECT_EQ(job.exitCode, 0);
  // Standard output drops each line's CR unless --raw is given, while BKS.TMP keeps the CR LF of
  // the source.
  EXPECT_EQ(job.out,
            "Job:1:1: There was a man in the land of Uz; love,\n"
            "Job:1:2: And love was born\n"
            "        *** END OF SEARCH *** \n"
            "Total occurrences for (love) is [ 2 ]\n");
  // Job:1:1 and Job:1:2 each hold one "love", so the count is 2; the Psalms line is outside the
  // book and is not counted.
  EXPECT_EQ(job.err, "Total occurrences for (love) is [ 2 ]\n");
  EXPECT_EQ(dir.read("BKS.TMP"), "Job:1:1: There was a man in the land of Uz; love,\r\n"
                                 "Job:1:2: And love was born\r\n");
  EXPECT_EQ(dir.read("PRINT.FIL"), dir.read("DUM2.TMP"));

  // The book by its prefix, whole words, and the raw bytes.
  Outcome whole = run({"search", "OT", "love", "--book", "Job", "--whole", "--raw"});
  // With --whole the term is searched with a space on each side, so "love," in Job:1:1 no longer
  // matches and the count drops to 1.
  EXPECT_EQ(whole.out, "Job:1:2: And love was born\r\n        *** END OF SEARCH *** \r\n"
                       "Total occurrences for ( love ) is [ 1 ]\r\n");

  // The Strong's-numbered text of a whole testament.
  Outcome numbered = run({"search", "NT", "976", "--book", "ALL NTBOOKS", "--strongs"});
  EXPECT_EQ(numbered.exitCode, 0);
  // 976 appears once, in M't:1:1; 1078 on the same line is a different number and does not count.
  EXPECT_EQ(numbered.err, "Total occurrences for (976) is [ 1 ]\n");

  // This window refuses "the"; a lower-case letter run is searched and
  // reported as handed on.
  Outcome the = run({"search", "OT", "the", "--book", "GENESIS"});
  EXPECT_EQ(the.exitCode, 0);
  EXPECT_EQ(the.err, "Word to numerous, cannot be displayed.\n");
  EXPECT_EQ(the.out, "");
  Outcome letters = run({"search", "OT", "xyz", "--book", "GENESIS"});
  EXPECT_EQ(letters.err, "(Your request is large and must be displayed using WordPad.)\n"
                         "Total occurrences for (xyz) is [ 0 ]\n");
  EXPECT_EQ(letters.out, "        *** END OF SEARCH *** \nTotal occurrences for (xyz) is [ 0 ]\n");
}

TEST_F(CliSearch, ErrorsAndTheReadersSearch) {
  Outcome other = run({"search", "OT", "love", "--book", "REVELATION"});
  // Exit code 1 is a failed lookup or an unreadable file; 2 is a usage error, either --book with
  // no value or --book given to the chapter command.
  EXPECT_EQ(other.exitCode, 1);
  EXPECT_EQ(other.err, "tavora-cli: no book \"REVELATION\" in the Old Testament\n");
  Outcome missing = run({"search", "NT", "love", "--book", "JOHN"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "tavora-cli: the scripture file \"nwtsmt.asc\" is missing or cannot be read\n");
  EXPECT_EQ(run({"search", "OT", "love", "--book"}).exitCode, 2);
  EXPECT_EQ(run({"chapter", "OT", "JOB", "1", "--book", "JOB"}).exitCode, 2);

  // Without --book the readers' search of the whole testament, in the same
  // layout.
  Outcome reader = run({"search", "OT", "love"});
  EXPECT_EQ(reader.exitCode, 0);
  // Without --book all three Old Testament lines that hold "love" count, Psalms:1:1 included, so
  // the total is 3 rather than 2.
  EXPECT_EQ(reader.err, "Search found ( 3 ) in the Old Testament for love\n");
  EXPECT_TRUE(reader.out.ends_with("Total occurrences for (love) is [ 3 ]\n"));
}

}  // namespace
}  // namespace lumen
