#include <QCoreApplication>
#include <gtest/gtest.h>

// Tests that touch Qt objects need an application object; widget tests make
// their own QApplication in their own main.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
