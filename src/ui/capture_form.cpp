/*
 * A modal dialog that receives calculator screen dumps on a receive thread and shows them as a
 * picture with a chosen border and zoom, which the user can copy, save or drag out. A timer, first
 * after 100 ms and then every second, watches the connection, starts the receive thread and
 * reports its end; each dump comes back through SetDump, the callback given to that thread. LayOut
 * sizes the whole window from the zoom that fits the screen, and UpdatePicture redraws from the
 * stored dump. Border, zoom and the window's place are read at construction and written on close.
 */
#include "ui/capture_form.h"

#include "controller/transfer_controller.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QTime>
#include <QWindow>
#include <algorithm>
#include <filesystem>

#include "link/port.h"
#include "protocols/picture_file.h"
#include "protocols/screen_capture.h"
#include "ui/capture_picture.h"
#include "ui/help_files.h"
#include "ui/message_box.h"
#include "ui/painted_icons.h"
#include "ui/settings_store.h"
#include "ui/transfer_dialogs.h"
#include "ui/transfer_texts.h"
#include "ui/translated.h"
#include "ui/window_pos_save.h"

namespace tessel {
namespace {

// The window is laid out for the largest picture (border 5) at the zoom
// shown, so a border change never moves the controls. At 2x this is 310 x
// 402: wider and taller than the original 298 x 328, so that the largest
// picture (302 x 168 on screen) neither sticks out nor covers the track bar.
constexpr int kMinClientWidth = 310;
// Leaves room above the picture for the 105-pixel prompt panel.
constexpr int kImageTop = 119;
constexpr int kBelowImage = 115;  // the state line, the border and zoom row, the buttons
constexpr int kMaxChoice = 4;     // the largest zoom in the list; Fit may go beyond

// The picture's size plus four border widths, times the zoom; the 8 extra pixels leave 4 on each
// side, since the picture is centred. At 2x the widest picture is 302, giving 310; height is 119 +
// 168 + 115 = 402.
QSize ClientSize(int zoom) {
  const int widest = (ScreenWidth + 4 * MaxScreenBorder) * zoom;
  const int tallest = (ScreenHeight + 4 * MaxScreenBorder) * zoom;
  return {std::max(kMinClientWidth, widest + 8), kImageTop + tallest + kBelowImage};
}

}  // namespace

TFCapture::TFCapture(QWidget* parent) : QDialog(parent), WindowPosSave1(this) {
  setObjectName("TFCapture");
  setProperty("helpContext", kCapturePopup);
  setWindowTitle(Translated(text::kCaptureCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Sized here for the starting zoom; LayOut resizes once the saved zoom and the screen are known.
  setFixedSize(ClientSize(shownZoom_));

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  lblPrompt = new QLabel(Panel1);
  lblPrompt->setObjectName("lblPrompt");
  lblPrompt->setWordWrap(true);
  lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(16, kImageTop, 262, 136);
  Image1->setToolTip(Translated(text::kImageHint));
  Image1->setStatusTip(Translated(text::kImageHint));
  Image1->setAccessibleName(Translated(text::kImageHint));
  // It can be dragged into another program.
  Image1->setCursor(Qt::OpenHandCursor);
  // The dialog filters the label's mouse events to start drags (see eventFilter).
  Image1->installEventFilter(this);

  lblState = new QLabel(this);
  lblState->setObjectName("lblState");
  lblState->setWordWrap(true);
  lblState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblState->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblState->hide();  // until there is a state to show

  lblBorder = new QLabel(Translated(text::kBorderLabel), this);
  lblBorder->setObjectName("lblBorder");
  trkbBorder = new QSlider(Qt::Horizontal, this);
  trkbBorder->setObjectName("trkbBorder");
  trkbBorder->setRange(0, MaxScreenBorder);
  trkbBorder->setPageStep(1);
  trkbBorder->setTickPosition(QSlider::TicksBelow);
  trkbBorder->setTickInterval(1);
  trkbBorder->setValue(1);
  lblBorder->setBuddy(trkbBorder);
  // Redraws from the stored dump; changing the border needs no new receive.
  connect(trkbBorder, &QSlider::valueChanged, this, [this] { UpdatePicture(); });

  lblZoom = new QLabel(Translated(text::kZoomLabel), this);
  lblZoom->setObjectName("lblZoom");
  cmbZoom = new QComboBox(this);
  cmbZoom->setObjectName("cmbZoom");
  for (int zoom = 1; zoom <= kMaxChoice; ++zoom)
    cmbZoom->addItem(Translated(text::kZoomFactor).arg(zoom), zoom);
  cmbZoom->addItem(Translated(text::kZoomFit), FitZoom);
  // Index 1 is the 2x entry, the default until the saved setting is applied.
  cmbZoom->setCurrentIndex(1);
  cmbZoom->setToolTip(Translated(text::kZoomHint));
  cmbZoom->setAccessibleName(Translated(text::kZoomName));
  lblZoom->setBuddy(cmbZoom);
  // The window is resized before redrawing, since the picture is centred on the new width.
  connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this] {
    LayOut();
    UpdatePicture();
  });

  btnCopy =
      new QPushButton(MakePaintedIcon(PaintedIcon::Copy), Translated(text::kCopyButton), this);
  btnCopy->setObjectName("btnCopy");
  btnCopy->setDefault(true);
  connect(btnCopy, &QPushButton::clicked, this,
          [this] { Guarded(this, [this] { mnuCopyClick(); }); });
  btnSave =
      new QPushButton(MakePaintedIcon(PaintedIcon::Save), Translated(text::kSaveButton), this);
  btnSave->setObjectName("btnSave");
  btnSave->setShortcut(QKeySequence::Save);
  connect(btnSave, &QPushButton::clicked, this,
          [this] { Guarded(this, [this] { btnSaveClick(); }); });
  btnClose =
      new QPushButton(MakePaintedIcon(PaintedIcon::Close), Translated(text::kCloseButton), this);
  btnClose->setObjectName("btnClose");
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

  Timer1.setObjectName("Timer1");
  // The first tick comes 100 ms after showing; Timer1Timer then slows the timer to one second.
  Timer1.setInterval(100);
  connect(&Timer1, &QTimer::timeout, this, [this] { Guarded(this, [this] { Timer1Timer(); }); });

  // FormCreate.
  WindowPosSave1.SubKey = "ScreenCapt";
  WindowPosSave1.RestoreLayout(true, true);
  lblPrompt->setText(QString::fromStdString(DisplayText(Tr(text::kCapturePrompt))));
  {
    auto settings = OpenSettingsKey();
    settings->beginGroup(QString::fromStdString(WindowPosSave1.SubKey));
    const int border = ReadIntSetting(*settings, "Border", 1);
    trkbBorder->setValue(std::clamp(border, 0, MaxScreenBorder));
    const int zoom = ReadIntSetting(*settings, "Zoom", 2);
    // A saved zoom outside the range from FitZoom to kMaxChoice falls back to 2x; within that
    // range, SetZoomChoice ignores a value that has no entry.
    SetZoomChoice(zoom >= FitZoom && zoom <= kMaxChoice ? zoom : 2);
  }
  // Run here as well, so the window matches the restored zoom even when the saved values equal the
  // defaults and no change signal fired.
  LayOut();
  UpdatePicture();
  // The main window closing (its close box, Exit, SIGTERM) closes this modal
  // window first: the close waits for the handler that opened it.
  if (parent)
    parent->installEventFilter(this);
}

TFCapture::~TFCapture() {
  // The timer goes first: a tick during StopReceive's wait, which serves events, could otherwise
  // start a new receive thread.
  Timer1.stop();
  StopReceive();
}

void TFCapture::ShowCapture(const std::string& connectionName, const ByteString& initialData) {
  // Already showing: the running exec keeps its own link and data.
  if (isVisible())
    return;
  portName_ = connectionName;
  initialData_ = initialData;
  // Each showing starts with no picture and no notice, so a dump from an earlier showing is not
  // shown for this link.
  dump_.clear();
  stopNoticeShown_ = false;
  ShowState({});
  // Blocks in a nested event loop until the dialog closes; done() then saves settings and stops
  // the receive thread.
  exec();
}

void TFCapture::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The timer runs only while the dialog is shown; Timer1Timer stops it once the dialog is hidden.
  Timer1.start();
  // Another screen may hold the window at another size or scale.
  if (QWindow* window = windowHandle(); window && !window->property("zoomFollowsScreen").toBool()) {
    // Marks the native window as connected, so a later showing does not connect the same handler a
    // second time.
    window->setProperty("zoomFollowsScreen", true);
    connect(window, &QWindow::screenChanged, this, [this] {
      LayOut();
      UpdatePicture();
    });
  }
  LayOut();
  UpdatePicture();
}

int TFCapture::ZoomChoice() const {
  return cmbZoom->currentData().toInt();
}

void TFCapture::SetZoomChoice(int zoom) {
  const int index = cmbZoom->findData(zoom);
  if (index >= 0)
    cmbZoom->setCurrentIndex(index);
}

int TFCapture::OutputZoom() const {
  // For Fit, output uses the zoom the screen allowed; otherwise it uses the chosen factor, even
  // when the window shows less.
  return ZoomChoice() == FitZoom ? shownZoom_ : ZoomChoice();
}

int TFCapture::LargestZoomOnScreen() const {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shown)
    return kMaxChoice;
  const QRect free = shown->availableGeometry();
  const QMargins frame = FrameMargins(*this);
  int zoom = 1;
  // Counts up while the next zoom's whole window, frame included, fits the free area; e.g. if 3x
  // fits and 4x is too tall, the result is 3. Zoom 1 is returned even when it does not fit.
  while (zoom < MaxScreenZoom) {
    const QSize next = ClientSize(zoom + 1).grownBy(frame);
    if (next.width() > free.width() || next.height() > free.height())
      break;
    ++zoom;
  }
  return zoom;
}

void TFCapture::LayOut() {
  const int fits = LargestZoomOnScreen();
  // A fixed choice is capped at what fits, e.g. 4x on a screen that holds 3x shows at 3x; Fit
  // takes all that fits, possibly more than kMaxChoice.
  shownZoom_ = ZoomChoice() == FitZoom ? fits : std::min(ZoomChoice(), fits);
  const QSize client = ClientSize(shownZoom_);
  if (size() != client) {
    setFixedSize(client);
    if (isVisible())
      move(PlaceOnScreen(QRect(pos(), client), client, client, FrameMargins(*this)).topLeft());
  }
  const int width = client.width();
  // The y where the controls under the picture begin; every row below is placed from it, so the
  // controls stay at the bottom at any zoom.
  const int below = client.height() - kBelowImage;
  Panel1->setGeometry(0, 0, width, 105);
  lblPrompt->setGeometry(8, 4, width - 16, 97);
  lblState->setGeometry(8, below + 3, width - 16, 44);
  lblBorder->setGeometry(16, below + 53, 46, 20);
  // At least 64 pixels wide, 8 pixels from the right edge; the zoom label sits 4 pixels to its
  // left.
  const int comboWidth = std::max(cmbZoom->sizeHint().width(), 64);
  cmbZoom->setGeometry(width - 8 - comboWidth, below + 49, comboWidth, 25);
  const int labelWidth = lblZoom->sizeHint().width();
  lblZoom->setGeometry(cmbZoom->x() - 4 - labelWidth, below + 53, labelWidth, 20);
  // The track bar spans from x 62 to 12 pixels short of the zoom label, but is never narrower than
  // 80.
  trkbBorder->setGeometry(62, below + 47, std::max(80, lblZoom->x() - 12 - 62), 33);
  btnCopy->setGeometry(13, below + 83, 84, 25);
  btnSave->setGeometry(104, below + 83, 89, 25);
  btnClose->setGeometry(206, below + 83, 91, 25);
}

void TFCapture::Timer1Timer() {
  if (!isVisible()) {
    if (receiveThread_)
      receiveThread_->Stop();
    Timer1.stop();
    return;
  }
  Timer1.setInterval(1000);
  const bool usb = IsUsbConnection(portName_);
  // A dump already begun (the poll's 0x80) is read from the open link even
  // when the calculator was unplugged right after sending it.
  const bool dumpUnderway = !receiveThread_ && !initialData_.empty() && IsPortOpen(CommPort);
  // A serial link always counts as reachable; USB needs the device present unless a dump is
  // already under way.
  const bool reachable = !usb || dumpUnderway || UsbDevicePresent(portName_);
  if (!reachable) {
    if (receiveThread_) {
      receiveThread_->Stop();
      // Set so that the finished-thread branch below adds no second notice for the same stop.
      stopNoticeShown_ = true;
      ShowState(Tr(text::kCaptureUnplugged));
      Log(Tr(text::kCaptureUnplugged));
    } else {
      ShowState(Tr(text::kCaptureNoDevice));
    }
    return;
  }
  // Created only when there is none, with the bytes already received in initialData_; it then
  // stays until StopReceive, even after it finishes.
  if (!receiveThread_) {
    ShowState(Tr(text::kCaptureWaiting));
    receiveThread_ = std::make_unique<TReceiveThread>(
        [this](const ByteString& dump) { SetDump(dump); }, portName_, initialData_);
    return;
  }
  // The end is reported once; stopNoticeShown_ is cleared only when the dialog is shown again.
  if (receiveThread_->Finished() && !stopNoticeShown_) {
    stopNoticeShown_ = true;
    const std::string failure = receiveThread_->FailureText();
    const std::string line = failure.empty() ? Tr(text::kCaptureEnded)
                                             : Tr(text::kCaptureStopped, {ErrorBoxText(failure)});
    ShowState(line);
    Log(line);
  }
}

void TFCapture::SetDump(const ByteString& dump) {
  dump_ = dump;
  UpdatePicture();
  ShowState(Tr(text::kCaptureReceived, {QTime::currentTime().toString("HH:mm:ss").toStdString()}));
  Log(Tr(text::kCaptureLogged));
}

void TFCapture::UpdatePicture() {
  // drawn_ is kept at 1x for copy, save and drag, which zoom it again to OutputZoom.
  drawn_ = DrawScreenPicture(dump_, trkbBorder->value());
  picture_ = ScreenImage(drawn_);
  // The pixmap is built for the screen's device pixel ratio; its device-independent size sets the
  // label, centred across the window.
  const QPixmap shown = ShownPixmap(drawn_, shownZoom_, devicePixelRatioF());
  const QSize size = shown.deviceIndependentSize().toSize();
  Image1->setGeometry((width() - size.width()) / 2, kImageTop, size.width(), size.height());
  Image1->setPixmap(shown);
}

void TFCapture::mnuCopyClick() {
  QGuiApplication::clipboard()->setImage(ScreenImage(ZoomPicture(drawn_, OutputZoom())));
}

QMimeData* TFCapture::DragData() {
  // One temporary folder is made and reused for every drag while it stays valid; QTemporaryDir
  // removes it with the dialog.
  if (!dragFolder_ || !dragFolder_->isValid())
    dragFolder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath("tessel-XXXXXX"));
  if (!dragFolder_->isValid())
    throw Error(Translated(text::kDragFolderFailed).arg(dragFolder_->errorString()).toStdString());
  return PictureDragData(ZoomPicture(drawn_, OutputZoom()), dragFolder_->path(),
                         QString::fromStdString(ScreenFileName()));
}

void TFCapture::StartDrag() {
  auto* drag = new QDrag(this);
  drag->setMimeData(DragData());
  drag->setPixmap(ShownPixmap(drawn_, 1, devicePixelRatioF()));
  // Offers a copy only; the drag shows the 1x picture.
  drag->exec(Qt::CopyAction);
}

void TFCapture::btnSaveClick() {
  FileDialogRequest request;
  request.save = true;
  request.title = Tr(text::kSavePictureTitle);
  // Starts in the folder of the last save made through this dialog, or in the home folder.
  const std::string folder = lastFolder_.empty() ? QDir::homePath().toStdString() : lastFolder_;
  request.proposed = (std::filesystem::path(folder) / ScreenFileName()).string();
  request.filter = Tr(text::kPictureFilter);
  request.defaultSuffix = "png";
  const std::optional<std::string> chosen = AskFileName(this, request);
  if (!chosen || chosen->empty())
    return;
  std::string fileName = *chosen;
  // A name without a picture extension gets .png added, e.g. shot becomes shot.png; only then is
  // replacement confirmed, for the final name.
  if (!IsPictureFileName(fileName))
    fileName += "." + request.defaultSuffix;
  if (!ConfirmReplace(this, fileName))
    return;
  // Remembered before the save, so the next save starts in this folder even if this one fails.
  lastFolder_ = std::filesystem::path(fileName).parent_path().string();
  try {
    SavePicture(ZoomPicture(drawn_, OutputZoom()), fileName);
  } catch (const std::exception& e) {
    ShowMessageBox(this, Tr(text::kCaptureCaption), Tr(text::kPictureSaveFailed, {e.what()}));
    return;
  }
  ShowState(Tr(text::kPictureSaved, {fileName}));
  Log(Tr(text::kPictureSaved, {fileName}));
}

// Every way out of exec (the buttons, the close box, the parent closing) passes here, so settings
// are saved and the thread is stopped.
void TFCapture::done(int result) {
  QDialog::done(result);
  FormClose();
}

bool TFCapture::eventFilter(QObject* watched, QEvent* event) {
  // The parent's close first rejects this dialog so the nested exec returns; the event is not
  // consumed and still reaches the parent.
  if (watched == parent() && event->type() == QEvent::Close && isVisible())
    reject();
  const bool mouseEvent = event->type() == QEvent::MouseButtonPress ||
                          event->type() == QEvent::MouseMove ||
                          event->type() == QEvent::MouseButtonRelease;
  if (watched == Image1 && mouseEvent) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        // Only a left press arms a drag; the press point is where the drag distance is measured
        // from.
        pressed_ = mouse->button() == Qt::LeftButton;
        pressedAt_ = mouse->position().toPoint();
        break;
      case QEvent::MouseMove:
        if (pressed_ && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - pressedAt_).manhattanLength() >=
                QApplication::startDragDistance()) {
          pressed_ = false;
          Guarded(this, [this] { StartDrag(); });
          // Consumed, so the label does not see the move that began the drag.
          return true;
        }
        break;
      case QEvent::MouseButtonRelease:
        pressed_ = false;
        break;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TFCapture::FormClose() {
  SaveSettings();
  StopReceive();
}

void TFCapture::SaveSettings() {
  WindowPosSave1.SaveLayout();
  auto settings = OpenSettingsKey();
  settings->beginGroup(QString::fromStdString(WindowPosSave1.SubKey));
  // Stored as text; the constructor reads them back as numbers through ReadIntSetting.
  settings->setValue("Border", QString::number(trkbBorder->value()));
  settings->setValue("Zoom", QString::number(ZoomChoice()));
}

void TFCapture::StopReceive() {
  // Taken out first: the wait serves events, and a second close meanwhile finds nothing to stop.
  std::unique_ptr<TReceiveThread> thread = std::move(receiveThread_);
  if (!thread)
    return;
  // Stop asks the thread to end; WaitFor then blocks, serving hand-overs, until it has.
  thread->Stop();
  thread->WaitFor();
}

void TFCapture::Log(const std::string& line) {
  if (OnLog)
    OnLog(line);
}

void TFCapture::ShowState(const std::string& line) {
  lblState->setText(QString::fromStdString(line));
  lblState->setToolTip(QString::fromStdString(line));
  // Empty, it would be a stop for the focus with nothing to read.
  lblState->setVisible(!line.empty());
}

}  // namespace tessel
