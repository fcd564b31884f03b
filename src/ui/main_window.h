#pragma once
// The main window: tool bar with the connection list, the folder tree and
// list of the PC side, the disconnected prompt, the status line; the poll
// that finds the calculator, keeps the connection and the Kermit server
// running and sets the display state; the recent folders of the File menu.
//
// Threads: everything on the UI thread. RequestCapture may be called from
// any thread; the Kermit server's activity notices arrive through the UI
// bridge.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/connection_watch.h"
#include "controller/transfer_controller.h"
#include "ui/window_pos_save.h"

class QAction;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QToolBar;
class QTreeView;

namespace tessel {

class DesktopNotice;
class FindFolderAnimation;
class FolderTreeModel;
class MountWatch;
class TFAboutForm;
class TFCmStatus;
class TFLogForm;

enum TDisplayState { dsNoDevice = 0, dsBusy = 1, dsReady = 2 };

// What the window needs of the screen capture window; supplied by it.
struct CaptureWindowSeam {
  std::function<bool()> Visible;
  // Modal; returns when the capture window is closed.
  std::function<void(const std::string& connectionName, const ByteString& initialData)> ShowCapture;
  std::function<void()> Close;
};

class TFVelaDir : public QMainWindow {
 public:
  // The dialogs live as long as the window. arguments: the program's
  // arguments after the program name (the first may name the connection).
  TFVelaDir(TFCmStatus& statusDialog, TFLogForm& logForm, TFAboutForm& aboutForm,
            const QStringList& arguments);
  ~TFVelaDir() override;

  // Operations other windows and the controller call.
  void SetBusy(bool busy);
  void ShowStatusText(const std::string& text);
  // One line in the log window, with its time.
  void LogLine(const std::string& line);
  void SetDisplayState(int state);
  void ApplyDisplayState();
  void RequestCapture() { CaptureRequested.store(true); }
  void EnsureCaptureWindow();
  void AddRecentFolder(bool enabled);
  void RefreshRecentFolders(bool enabled);
  void KermitActivity(TKermit& sender);

  // Handlers.
  void Timer2Timer();
  void ComboBox1Click();
  void ShellTreeView1Change();
  void N1Click(int slot);  // slot 1..9
  void mnuExitClick() { close(); }
  // The close of a signal or the desktop's logout: a running transfer is
  // cancelled without a question and the window closes once it has ended.
  void CloseWithoutAsking();
  bool TransferRunning() const;
  // A close was asked for: a handler that comes back from a modal step (a
  // dialog, a question) starts nothing more.
  bool Closing() const { return closePending_ || closed_; }
  void RefreshFolderList();  // F5
  // The places above the file system in the folder tree, read again (media
  // mounted or gone); the selected folder stays selected while it exists.
  void RefreshPlaces();
  void mnuLogShowClick();
  void mnuAboutClick();
  void tmrAboutTimer();
  void FormKeyPress(const QString& typed);

  // Makes path the tree's selected folder (the change handler then runs).
  bool SelectFolder(const std::string& path);
  std::string TreeFolder() const;
  // A command of a later part of the window: enabled by the display state
  // only once it has a handler.
  void SetCommand(QAction* action, std::function<void()> handler);
  // A command that uses the link: like SetCommand, and for the whole handler
  // (its instruction dialog included) the window is busy, the poll leaves the
  // link alone and a second trigger is ignored.
  void SetTransferCommand(QAction* action, std::function<void()> handler);
  bool PcCommandRunning() const { return pcCommand_; }
  // Supplied by the screen capture window.
  CaptureWindowSeam CaptureWindow;
  std::function<void()> MakeCaptureWindow;  // run by EnsureCaptureWindow
  // Runs at the end of the close, when every worker has stopped: ends the program.
  std::function<void()> OnClosed;

  const std::string& ConnectionName() const { return connectionName_; }
  int DisplayState() const { return displayState_; }
  // A transfer runs: one the PC started (SetBusy), or the Kermit server's.
  bool Busy() const { return pcCommand_ || busy_ || (kermitBusy_ && server_->Kermit()); }
  const std::string& CurrentPath() const { return currentPath_; }
  const std::array<std::string, 9>& RecentFolders() const { return recent_; }
  TXModemServer& Server() { return *server_; }
  DesktopNotice& Notices() { return *notices_; }
  int TreeWidth() const;

  std::atomic<bool> CaptureRequested{false};

  // Components, by their designer names (also their object names).
  QToolBar* ToolBar;
  QAction* tbtnNewFolder;
  QAction* tbtnScrnCapture;
  QAction* tbtnRcve;
  QAction* tbtnExit;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QPushButton* btnLog;
  QLabel* StatusText;  // the status bar's one panel
  QFrame* Panel2;
  QLabel* lblPrompt;
  FindFolderAnimation* Animate2;
  QSplitter* Splitter1;
  QTreeView* ShellTreeView1;
  QTreeView* ShellListView1;
  QMenu* mnuFile;
  QAction* mnuDelete;
  QAction* mnuRename;
  QAction* mnuNewFolder;
  QAction* mnuCaptureScreen;
  QAction* mnuRcveByWire;
  QAction* mnuLogShow;
  QAction* mnuNotify;  // a desktop notification for each file that arrives in the background
  QAction* mnuMRUSeparator;
  std::array<QAction*, 9> RecentItems{};
  QAction* mnuExit;
  QAction* mnuRefresh;
  QMenu* ROM1;
  QAction* DownloadCalculatorROM1;
  QMenu* Help1;
  QAction* mnuContentsHelp;
  QAction* mnuCommHelp;
  QAction* mnuTroubleHelp;
  QMenu* mnuLanguage;
  QAction* mnuAbout;
  QTimer Timer2;
  QTimer tmrAbout;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildActions();
  void BuildToolBar();
  void BuildMenus();
  void BuildLanguageMenu();
  void BuildPanel();
  void BuildFolderViews();
  void LoadSettings();
  void SaveSettings();
  void FormResize();
  void FormActivate();
  void ReadCommandLine(const QStringList& arguments);
  void ShowConnectionInList();
  void ShowCaptureFromPoll();
  bool LinkInUse() const;
  void ShowWatchReport(const WatchReport& report);
  void NoticeArrival(const TransferNote& note);
  bool UserElsewhere() const;  // none of the kit's windows in front, a status dialog aside
  void ShowListFolder(const std::string& path);
  void SetListModel();
  bool HandleFileDrop(QEvent* event);
  void CopyDroppedFiles(const std::vector<std::filesystem::path>& files);
  void SetEnabledIfWired(QAction* action, bool enabled);
  void PostponeClose();

  // Marks a PC command running for its lifetime.
  class PcCommandScope {
   public:
    explicit PcCommandScope(TFVelaDir& window) : window_(window) { window_.pcCommand_ = true; }
    ~PcCommandScope() { window_.pcCommand_ = false; }
    PcCommandScope(const PcCommandScope&) = delete;
    PcCommandScope& operator=(const PcCommandScope&) = delete;

   private:
    TFVelaDir& window_;
  };

  // Runs a handler that may process messages; a close asked for meanwhile is
  // carried out once the outermost such handler has returned.
  class Reentry {
   public:
    explicit Reentry(TFVelaDir& window) : window_(window) { ++window_.reentry_; }
    ~Reentry();
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;

   private:
    TFVelaDir& window_;
  };

  TFCmStatus& statusDialog_;
  TFLogForm& logForm_;
  TFAboutForm& aboutForm_;
  std::unique_ptr<TFCmStatus> romDialog_;
  std::unique_ptr<TXModemServer> server_;
  std::unique_ptr<ConnectionWatch> watch_;
  DesktopNotice* notices_ = nullptr;
  QAction* btnLogPlace_ = nullptr;  // btnLog's place on the tool bar
  FolderTreeModel* treeModel_ = nullptr;
  MountWatch* mountWatch_ = nullptr;
  QFileSystemModel* listModel_ = nullptr;
  QWidget* listViewport_ = nullptr;  // where files are dropped
  TWindowPosSave WindowPosSave1;

  std::string connectionName_;
  bool busy_ = false;
  bool pcCommand_ = false;         // a command of SetTransferCommand runs
  bool kermitBusy_ = false;        // from the server's activity notices
  bool elsewhereAtStart_ = false;  // the user was not in the window when the transfer began
  int displayState_ = -1;
  int logKeyState_ = 0;
  std::string currentPath_;
  int aboutStep_ = 0;
  bool startupPending_ = true;
  bool splashShown_ = false;
  std::array<std::string, 9> recent_;
  int treeWidth_ = 180;
  std::string lastPollError_;
  int reentry_ = 0;
  bool closePending_ = false;
  bool closeConfirmed_ = false;  // no more questions on the way out
  bool closed_ = false;
  QTimer closeRetry_;                   // a close postponed while a worker waits for a hand-over
  QObject* dialogDismisser_ = nullptr;  // while a close is pending
};

}  // namespace tessel
