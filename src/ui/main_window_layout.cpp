// The main window's components: tool bar, menus, status line and panel.

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>

#include <optional>

#include "ui/find_folder_animation.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/painted_icons.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"
#include "ui/window_language.h"

namespace tessel {
namespace {

// The tool bar's pictures by their image index: drawn for any scale and
// palette, so they read at 200 % and on a dark palette.
QIcon ToolImage(int index) {
  // Only the indices 0, 2, 4 and 5 have pictures; any other index, 1 or 3 among them, returns a
  // null QIcon.
  switch (index) {
    case 0:
      return MakePaintedIcon(PaintedIcon::ScreenCapture);
    case 2:
      return MakePaintedIcon(PaintedIcon::NewFolder);
    case 4:
      return MakePaintedIcon(PaintedIcon::Exit);
    case 5:
      return MakePaintedIcon(PaintedIcon::Receive);
    default:
      return {};
  }
}

// The action is parented to owner, so Qt deletes it along with owner. A hint, when given, is
// translated into both the tool tip and the status tip, so a hovered tool button and a hovered
// menu entry show the same words.
QAction* MakeAction(QObject* owner, const char* name, const QString& caption,
                    std::optional<Text> hint = std::nullopt) {
  auto* action = new QAction(caption, owner);
  action->setObjectName(name);
  if (hint) {
    action->setToolTip(Translated(*hint));
    action->setStatusTip(Translated(*hint));
  }
  return action;
}

// Translates the caption and hands over to the QString overload. A caption that is already a
// QString, like the numbered recent entries, goes straight to that overload.
QAction* MakeAction(QObject* owner, const char* name, Text caption,
                    std::optional<Text> hint = std::nullopt) {
  return MakeAction(owner, name, Translated(caption), hint);
}

}  // namespace

// Only tbtnExit gets a handler here. BuildToolBar reads all four pointers, so this has to run
// before it.
void TFVelaDir::BuildActions() {
  tbtnNewFolder = MakeAction(this, "tbtnNewFolder", text::kMenuNewFolder, text::kHintNewFolder);
  tbtnNewFolder->setIcon(ToolImage(2));
  tbtnScrnCapture =
      MakeAction(this, "tbtnScrnCapture", text::kMenuCaptureScreen, text::kHintScrnCapture);
  tbtnScrnCapture->setIcon(ToolImage(0));
  tbtnRcve = MakeAction(this, "tbtnRcve", text::kMenuRcveByWire, text::kHintRcve);
  tbtnRcve->setIcon(ToolImage(5));
  tbtnExit = MakeAction(this, "tbtnExit", text::kToolExit, text::kHintExit);
  tbtnExit->setIcon(ToolImage(4));
  connect(tbtnExit, &QAction::triggered, this, [this] { mnuExitClick(); });
}

void TFVelaDir::BuildToolBar() {
  ToolBar = addToolBar("ToolBar");
  ToolBar->setObjectName("ToolBar");
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  ToolBar->setIconSize(QSize(16, 16));
  ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  // widgetForAction returns the tool button the bar made for the action. Giving that button the
  // action's object name lets it be found by name among the window's children.
  for (QAction* action : {tbtnNewFolder, tbtnScrnCapture, tbtnRcve, tbtnExit}) {
    ToolBar->addAction(action);
    ToolBar->widgetForAction(action)->setObjectName(action->objectName());
  }
  ToolBar->addSeparator();
  ToolBar->addSeparator();

  Label1 = new QLabel(Translated(text::kConnectUsing), ToolBar);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignVCenter);
  Label1->setContentsMargins(4, 0, 4, 0);
  ToolBar->addWidget(Label1);
  ComboBox1 = new QComboBox(ToolBar);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setFocusPolicy(Qt::NoFocus);
  ComboBox1->setMinimumWidth(92);
  ToolBar->addWidget(ComboBox1);
  // Not a tab stop: a key of its own opens the list. Its label names it for a
  // screen reader, which on Linux reads a combo box's item as its name.
  Label1->setBuddy(ComboBox1);
  ComboBox1->view()->setAccessibleName(Translated(text::kConnectUsing));
  // Ctrl+L is a window-wide shortcut on an action added to the window itself, so it fires
  // whichever child has focus. The lambda opens the list only while the combo box is enabled.
  auto* openList = new QAction(this);
  openList->setObjectName("actConnectionList");
  openList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  openList->setShortcutContext(Qt::WindowShortcut);
  addAction(openList);
  connect(openList, &QAction::triggered, this, [this] {
    if (ComboBox1->isEnabled())
      ComboBox1->showPopup();
  });
  // The translated hint takes a %1 argument, filled with the shortcut as the platform writes it,
  // for example Ctrl+L. The tool tip, status tip and screen reader description therefore name the
  // same key.
  const QString hint = QString(Translated(text::kHintConnection))
                           .arg(openList->shortcut().toString(QKeySequence::NativeText));
  ComboBox1->setToolTip(hint);
  ComboBox1->setStatusTip(hint);
  ComboBox1->setAccessibleDescription(hint);
  // activated fires only when the user picks an entry, not when code sets the index. The Reentry
  // object lives for the whole handler call, and Guarded turns an escaping exception into the
  // error box.
  connect(ComboBox1, &QComboBox::activated, this, [this] {
    Reentry scope(*this);
    Guarded(this, [this] { ComboBox1Click(); });
  });

  btnLog = new QPushButton(Translated(text::kMenuLog), ToolBar);
  btnLog->setObjectName("btnLog");
  btnLog->setFixedWidth(77);
  btnLog->setToolTip(Translated(text::kHintLog));
  btnLog->setStatusTip(Translated(text::kHintLog));
  // The window's event filter sees btnLog's events before the button does.
  btnLog->installEventFilter(this);
  // A widget action, so hiding it hides its place on the tool bar too.
  btnLogPlace_ = ToolBar->addWidget(btnLog);
  connect(btnLog, &QPushButton::clicked, this, [this] { mnuLogShowClick(); });
}

void TFVelaDir::BuildMenus() {
  mnuFile = menuBar()->addMenu(Translated(text::kMenuFile));
  mnuFile->setObjectName("mnuFile");
  // Without this, a menu hides its actions' tool tips; with it, the hints set by MakeAction show
  // on the File entries.
  mnuFile->setToolTipsVisible(true);
  mnuDelete = MakeAction(this, "mnuDelete", text::kMenuDelete, text::kHintDelete);
  mnuRename = MakeAction(this, "mnuRename", text::kMenuRename);
  mnuNewFolder = MakeAction(this, "mnuNewFolder", text::kMenuNewFolder);
  mnuCaptureScreen =
      MakeAction(this, "mnuCaptureScreen", text::kMenuCaptureScreen, text::kHintCaptureScreen);
  mnuRcveByWire = MakeAction(this, "mnuRcveByWire", text::kMenuRcveByWire, text::kHintRcve);
  mnuLogShow = MakeAction(this, "mnuLogShow", text::kMenuLog);
  connect(mnuLogShow, &QAction::triggered, this, [this] { mnuLogShowClick(); });
  // The object name mnuNotifyArrivals differs from the member's name, and lookups by name must use
  // the object name. The entry starts checked.
  mnuNotify = MakeAction(this, "mnuNotifyArrivals", text::kMenuNotify, text::kHintNotify);
  mnuNotify->setCheckable(true);
  mnuNotify->setChecked(true);
  mnuExit = MakeAction(this, "mnuExit", text::kMenuExit);
  mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExitClick(); });
  // Not in a menu: F5 works wherever the focus is in the window.
  mnuRefresh = MakeAction(this, "mnuRefresh", text::kMenuRefresh);
  mnuRefresh->setShortcut(QKeySequence(Qt::Key_F5));
  mnuRefresh->setShortcutContext(Qt::WindowShortcut);
  // Adding the action to the window is what makes its shortcut live, since it belongs to no menu
  // or tool bar.
  addAction(mnuRefresh);
  connect(mnuRefresh, &QAction::triggered, this, [this] {
    Reentry scope(*this);
    Guarded(this, [this] { RefreshFolderList(); });
  });

  mnuFile->addAction(mnuDelete);
  mnuFile->addAction(mnuRename);
  mnuFile->addAction(mnuNewFolder);
  mnuFile->addSeparator();
  mnuFile->addAction(mnuCaptureScreen);
  mnuFile->addAction(mnuRcveByWire);
  mnuFile->addAction(mnuLogShow);
  mnuFile->addAction(mnuNotify);
  // Stored in a member and named, it marks where the numbered entries begin.
  mnuMRUSeparator = mnuFile->addSeparator();
  mnuMRUSeparator->setObjectName("mnuMRUSeparator");
  // Nine entries, N1 to N9, are captioned "&1 " to "&9 ", so each digit is its mnemonic. k is
  // captured by value, so entry k calls N1Click(k) and is stored in RecentItems[k - 1], slots 0 to
  // 8.
  for (int k = 1; k <= 9; ++k) {
    QAction* item = MakeAction(this, "", QString("&%1 ").arg(k));
    item->setObjectName(QString("N%1").arg(k));
    connect(item, &QAction::triggered, this, [this, k] {
      Reentry scope(*this);
      Guarded(this, [this, k] { N1Click(k); });
    });
    mnuFile->addAction(item);
    RecentItems[k - 1] = item;
  }
  mnuFile->addSeparator();
  mnuFile->addAction(mnuExit);

  ROM1 = menuBar()->addMenu(Translated(text::kMenuRom));
  ROM1->setObjectName("ROM1");
  DownloadCalculatorROM1 = MakeAction(this, "DownloadCalculatorROM1", text::kMenuDownloadRom);
  ROM1->addAction(DownloadCalculatorROM1);

  Help1 = menuBar()->addMenu(Translated(text::kMenuHelp));
  Help1->setObjectName("Help1");
  mnuContentsHelp = MakeAction(this, "mnuContentsHelp", text::kMenuContentsHelp);
  mnuCommHelp = MakeAction(this, "mnuCommHelp", text::kMenuCommHelp);
  // A dynamic property named helpContext, readable with property(); the status bar and Animate2
  // carry the same property.
  mnuCommHelp->setProperty("helpContext", 125001);
  mnuTroubleHelp = MakeAction(this, "mnuTroubleHelp", text::kMenuTroubleHelp);
  mnuAbout = MakeAction(this, "mnuAbout", text::kMenuAbout);
  connect(mnuAbout, &QAction::triggered, this, [this] { mnuAboutClick(); });
  Help1->addAction(mnuContentsHelp);
  Help1->addSeparator();
  Help1->addAction(mnuCommHelp);
  Help1->addAction(mnuTroubleHelp);
  Help1->addSeparator();
  // Needs Help1 to exist, because the submenu is added to it. Its place between the two separators
  // comes from this order.
  BuildLanguageMenu();
  Help1->addSeparator();
  Help1->addAction(mnuAbout);

  // The commands of the folder, transfer and help parts get their handlers
  // from those parts (SetCommand); until then they stay disabled.
  for (QAction* action :
       {mnuDelete, mnuRename, mnuNewFolder, mnuCaptureScreen, mnuRcveByWire, DownloadCalculatorROM1,
        mnuContentsHelp, mnuCommHelp, mnuTroubleHelp, tbtnNewFolder, tbtnScrnCapture, tbtnRcve})
    action->setEnabled(false);
}

// The choice applies from the next start: every text already shown, and the
// core's texts in running transfers, would otherwise be half in each language.
void TFVelaDir::BuildLanguageMenu() {
  mnuLanguage = Help1->addMenu(Translated(text::kMenuLanguage));
  mnuLanguage->setObjectName("mnuLanguage");
  // Parented to the menu. A QActionGroup is exclusive by default, so checking one language
  // unchecks the rest.
  auto* choices = new QActionGroup(mnuLanguage);
  const QString stored = StoredLanguageCode();
  auto add = [&](const QString& caption, const QString& code) {
    QAction* choice = mnuLanguage->addAction(caption);
    // Object names are mnuLanguage_system for the entry with no code, and mnuLanguage_ plus the
    // code otherwise.
    choice->setObjectName("mnuLanguage_" + (code.isEmpty() ? QStringLiteral("system") : code));
    choice->setCheckable(true);
    // An entry is checked when its code equals the stored one. The system entry is also checked
    // when the stored code matches no known language, so a stored code such as "xx" still leaves
    // one entry checked.
    choice->setChecked(code == stored || (code.isEmpty() && !LanguageWithCode(stored)));
    choices->addAction(choice);
    // code is captured by value, because add's parameters are gone once each call to add returns.
    connect(choice, &QAction::triggered, this, [this, code] {
      Guarded(this, [this, code] {
        StoreLanguageCode(code);
        ShowStatusText(Tr(text::kLanguageAtNextStart));
      });
    });
  };
  add(Translated(text::kSystemLanguage), {});
  mnuLanguage->addSeparator();
  // Captions are the languages' native names decoded as UTF-8; codes are read as Latin-1.
  for (const WindowLanguage& language : WindowLanguages())
    add(QString::fromUtf8(language.nativeName), QString::fromLatin1(language.code));
}

void TFVelaDir::BuildPanel() {
  StatusText = new QLabel(this);
  StatusText->setObjectName("StatusText");
  StatusText->setMinimumWidth(350);
  statusBar()->setObjectName("StatusBar");
  statusBar()->setProperty("helpContext", 125002);
  // Stretch factor 1 gives the label all the status bar width the other widgets leave, and never
  // less than its 350 pixel minimum.
  statusBar()->addWidget(StatusText, 1);

  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The central widget; its children are placed with fixed geometry rather than a layout.
  setCentralWidget(Panel2);

  lblPrompt = new QLabel(Panel2);
  lblPrompt->setObjectName("lblPrompt");
  lblPrompt->setGeometry(6, 5, 260, 400);
  lblPrompt->setWordWrap(true);
  lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont promptFont = lblPrompt->font();
  // A pixel size: 13 pixels, whatever the point size of the default font.
  promptFont.setPixelSize(13);
  lblPrompt->setFont(promptFont);
  // Wide enough for the prompt's longest line, in this language and this platform's font.
  int promptWidth = 260;
  for (const QString& line : Translated(text::kDisconnectedPrompt).split(QStringLiteral("\r\n")))
    promptWidth = std::max(promptWidth, QFontMetrics(promptFont).horizontalAdvance(line) + 16);
  lblPrompt->resize(promptWidth, 400);

  Animate2 = new FindFolderAnimation(Panel2);
  Animate2->setObjectName("Animate2");
  Animate2->setProperty("helpContext", 1);
  Animate2->setAccessibleName(Translated(text::kSearchAnimationName));
  Animate2->hide();

  // Runs last, once Panel2 and Animate2 exist.
  BuildFolderViews();
}

}  // namespace tessel
