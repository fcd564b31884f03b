#include "ui/capture_form.h"

#include "controller/transfer_controller.h"

#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QStyle>
#include <QTime>
#include <algorithm>
#include <filesystem>

#include "link/port.h"
#include "protocols/picture_file.h"
#include "protocols/screen_capture.h"
#include "ui/help_files.h"
#include "ui/message_box.h"
#include "ui/settings_store.h"
#include "ui/transfer_dialogs.h"
#include "ui/transfer_texts.h"
#include "ui/translated.h"

namespace tessel {
namespace {

// Wider and taller than the original 298 x 328, so that the largest picture
// (302 x 168 on screen) neither sticks out nor covers the track bar.
constexpr int kClientWidth = 310;
constexpr int kClientHeight = 402;
constexpr int kImageTop = 119;

}  // namespace

QImage ScreenImage(const ScreenPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.Black(x, y))
        image.setPixel(x, y, qRgb(0, 0, 0));
  return image;
}

TFCapture::TFCapture(QWidget* parent) : QDialog(parent), WindowPosSave1(this) {
  setObjectName("TFCapture");
  setProperty("helpContext", kCapturePopup);
  setWindowTitle(Translated(text::kCaptureCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(0, 0, kClientWidth, 105);
  Panel1->setFrameShape(QFrame::StyledPanel);
  lblPrompt = new QLabel(Panel1);
  lblPrompt->setObjectName("lblPrompt");
  lblPrompt->setGeometry(8, 4, kClientWidth - 16, 97);
  lblPrompt->setWordWrap(true);
  lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(16, kImageTop, 262, 136);
  Image1->setToolTip(Translated(text::kImageHint));
  Image1->setStatusTip(Translated(text::kImageHint));
  Image1->setAccessibleName(Translated(text::kImageHint));

  lblState = new QLabel(this);
  lblState->setObjectName("lblState");
  lblState->setGeometry(8, 290, kClientWidth - 16, 44);
  lblState->setWordWrap(true);
  lblState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblState->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblState->hide();  // until there is a state to show

  lblBorder = new QLabel(Translated(text::kBorderLabel), this);
  lblBorder->setObjectName("lblBorder");
  lblBorder->setGeometry(16, 340, 46, 20);
  trkbBorder = new QSlider(Qt::Horizontal, this);
  trkbBorder->setObjectName("trkbBorder");
  trkbBorder->setGeometry(62, 334, 150, 33);
  trkbBorder->setRange(0, MaxScreenBorder);
  trkbBorder->setPageStep(1);
  trkbBorder->setTickPosition(QSlider::TicksBelow);
  trkbBorder->setTickInterval(1);
  trkbBorder->setValue(1);
  lblBorder->setBuddy(trkbBorder);
  connect(trkbBorder, &QSlider::valueChanged, this, [this] { UpdatePicture(); });

  btnCopy = new QPushButton(QIcon::fromTheme("edit-copy"), Translated(text::kCopyButton), this);
  btnCopy->setObjectName("btnCopy");
  btnCopy->setGeometry(13, 370, 84, 25);
  btnCopy->setDefault(true);
  connect(btnCopy, &QPushButton::clicked, this,
          [this] { Guarded(this, [this] { mnuCopyClick(); }); });
  btnSave = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                            Translated(text::kSaveButton), this);
  btnSave->setObjectName("btnSave");
  btnSave->setGeometry(104, 370, 89, 25);
  btnSave->setShortcut(QKeySequence::Save);
  connect(btnSave, &QPushButton::clicked, this,
          [this] { Guarded(this, [this] { btnSaveClick(); }); });
  btnClose = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                             Translated(text::kCloseButton), this);
  btnClose->setObjectName("btnClose");
  btnClose->setGeometry(206, 370, 91, 25);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

  Timer1.setObjectName("Timer1");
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
  }
  UpdatePicture();
  // The main window closing (its close box, Exit, SIGTERM) closes this modal
  // window first: the close waits for the handler that opened it.
  if (parent)
    parent->installEventFilter(this);
}

TFCapture::~TFCapture() {
  Timer1.stop();
  StopReceive();
}

void TFCapture::ShowCapture(const std::string& connectionName, const ByteString& initialData) {
  if (isVisible())
    return;
  portName_ = connectionName;
  initialData_ = initialData;
  dump_.clear();
  stopNoticeShown_ = false;
  ShowState({});
  exec();
}

void TFCapture::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Timer1.start();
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
  const bool reachable = !usb || dumpUnderway || UsbDevicePresent(portName_);
  if (!reachable) {
    if (receiveThread_) {
      receiveThread_->Stop();
      stopNoticeShown_ = true;
      ShowState(Tr(text::kCaptureUnplugged));
      Log(Tr(text::kCaptureUnplugged));
    } else {
      ShowState(Tr(text::kCaptureNoDevice));
    }
    return;
  }
  if (!receiveThread_) {
    ShowState(Tr(text::kCaptureWaiting));
    receiveThread_ = std::make_unique<TReceiveThread>(
        [this](const ByteString& dump) { SetDump(dump); }, portName_, initialData_);
    return;
  }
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
  picture_ = ScreenImage(DrawScreenPicture(dump_, trkbBorder->value()));
  const int shownWidth = 2 * picture_.width();
  const int shownHeight = 2 * picture_.height();
  Image1->setGeometry((width() - shownWidth) / 2, kImageTop, shownWidth, shownHeight);
  Image1->setPixmap(QPixmap::fromImage(
      picture_.scaled(shownWidth, shownHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void TFCapture::mnuCopyClick() {
  QGuiApplication::clipboard()->setImage(picture_);
}

void TFCapture::btnSaveClick() {
  FileDialogRequest request;
  request.save = true;
  request.title = Tr(text::kSavePictureTitle);
  const std::string folder = lastFolder_.empty() ? QDir::homePath().toStdString() : lastFolder_;
  request.proposed = (std::filesystem::path(folder) / ScreenFileName()).string();
  request.filter = Tr(text::kPictureFilter);
  request.defaultSuffix = "bmp";
  const std::optional<std::string> chosen = AskFileName(this, request);
  if (!chosen || chosen->empty())
    return;
  std::string fileName = *chosen;
  if (!IsPictureFileName(fileName))
    fileName += ".bmp";
  if (!ConfirmReplace(this, fileName))
    return;
  lastFolder_ = std::filesystem::path(fileName).parent_path().string();
  try {
    SavePicture(DrawScreenPicture(dump_, trkbBorder->value()), fileName);
  } catch (const std::exception& e) {
    ShowMessageBox(this, Tr(text::kCaptureCaption), Tr(text::kPictureSaveFailed, {e.what()}));
    return;
  }
  ShowState(Tr(text::kPictureSaved, {fileName}));
  Log(Tr(text::kPictureSaved, {fileName}));
}

void TFCapture::done(int result) {
  QDialog::done(result);
  FormClose();
}

bool TFCapture::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Close && isVisible())
    reject();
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
  settings->setValue("Border", QString::number(trkbBorder->value()));
}

void TFCapture::StopReceive() {
  // Taken out first: the wait serves events, and a second close meanwhile finds nothing to stop.
  std::unique_ptr<TReceiveThread> thread = std::move(receiveThread_);
  if (!thread)
    return;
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
