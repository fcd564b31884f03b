// One QApplication for the whole test program: the offscreen platform with a
// single 1366 x 768 screen, everything drawn at 200 %.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Registered as a global environment, so the one QApplication lives across every test in the
// program.
class ScaledScreenEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The screen file has to exist before QApplication starts, because the offscreen platform
    // reads it then; the screen itself has dpr 1 and QT_SCALE_FACTOR makes it 200 %.
    std::ofstream(config_) << R"({"screens": [{"name": "small", "x": 0, "y": 0,
        "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config_.string()).c_str(), 1);
    ::setenv("QT_SCALE_FACTOR", "2", 1);
    // argc_ and argv_ are members because QApplication keeps references to them for its whole
    // life.
    app_ = new QApplication(argc_, argv_);
  }
  void TearDown() override {
    delete app_;
    std::filesystem::remove(config_);
  }

 private:
  // The process id keeps test programs running side by side from sharing one file.
  std::filesystem::path config_ = std::filesystem::temp_directory_path() /
                                  ("tessel-screen-" + std::to_string(::getpid()) + ".json");
  int argc_ = 1;
  char name_[16] = "test_ui_scaled";
  char* argv_[2] = {name_, nullptr};
  QApplication* app_ = nullptr;
};

// Google Test takes ownership of the environment and deletes it after the run.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ScaledScreenEnvironment);

}  // namespace
