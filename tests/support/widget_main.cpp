#include <QApplication>
#include <gtest/gtest.h>

// Window tests run on the offscreen platform with a full application object.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
