/*
 * Runs the help window and the F1 key for the whole application. The constructor fixes the help
 * folder and language; every page, link and search hit then goes through ShowPage, which uses
 * HelpPageFile, so English fills in missing pages. Typing a search fills the results list from a
 * HelpIndex, and MarkFirstHit highlights the first hit on the page shown. F1 goes through
 * ContextHelpFilter to HelpRequested and ShowContextHelp. These choose, by context number, a topic
 * page, a popup text from cshelp.txt, the focused control's tooltip, or the contents page.
 */
#include "ui/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include "support/files.h"
#include "ui/help_files.h"
#include "ui/help_texts.h"
#include "ui/main_window.h"
#include "ui/translated.h"
#include "ui/window_pos_save.h"

namespace tessel {
namespace {

// The page's text with the places filled in, each escaped for HTML.
QString Fill(Text pattern, const QString& a, const QString& b = {}) {
  // Each value is escaped before it goes into the HTML pattern, so a path with '<' or '&' shows as
  // written.
  return QString::fromStdString(
      Tr(pattern, {a.toHtmlEscaped().toStdString(), b.toHtmlEscaped().toStdString()}));
}

// F1 anywhere in the application.
class ContextHelpFilter : public QObject {
 public:
  explicit ContextHelpFilter(HelpViewer* viewer) : QObject(viewer), viewer_(viewer) {}

  // Only unmodified F1 key presses on widgets are handled. The return value is HelpRequested's
  // answer: true consumes F1, false lets the widget see it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
      return false;
    return viewer_->HelpRequested(static_cast<QWidget*>(watched));
  }

 private:
  HelpViewer* viewer_;
};

}  // namespace

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window), owner_(owner) {
  setObjectName("HelpViewer");
  setWindowTitle(Translated(text::kHelpCaption));
  resize(640, 560);
  // Esc, Ctrl+W and the platform's own close keys, each once (a key bound
  // twice would close nothing).
  QList<QKeySequence> closeKeys = {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")};
  for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close))
    if (!closeKeys.contains(keys))
      closeKeys.append(keys);
  auto* closer = new QAction(this);
  closer->setObjectName("actHelpClose");
  closer->setShortcuts(closeKeys);
  // The shortcuts work only while the help window is the active window.
  closer->setShortcutContext(Qt::WindowShortcut);
  connect(closer, &QAction::triggered, this, &QWidget::close);
  addAction(closer);
  // Fixed for the window's lifetime; an empty Root makes ShowPage show kHelpNotFound.
  Root = FindHelpRoot();
  Language = UserHelpLanguage();

  auto* contents = new QPushButton(Translated(text::kHelpContents), this);
  contents->setObjectName("btnHelpContents");
  auto* back = new QPushButton(Translated(text::kHelpBack), this);
  back->setObjectName("btnHelpBack");
  auto* forward = new QPushButton(Translated(text::kHelpForward), this);
  forward->setObjectName("btnHelpForward");
  Browser = new QTextBrowser(this);
  Browser->setObjectName("HelpBrowser");
  Browser->setAccessibleName(Translated(text::kHelpPageName));
  // Links go through ShowPage, so a page missing in this language comes from English.
  Browser->setOpenLinks(false);
  // They stay disabled until the browser's history makes them usable (the backwardAvailable and
  // forwardAvailable connections below).
  back->setEnabled(false);
  forward->setEnabled(false);
  SearchField = new QLineEdit(this);
  SearchField->setObjectName("HelpSearch");
  SearchField->setPlaceholderText(Translated(text::kHelpSearch));
  SearchField->setAccessibleName(Translated(text::kHelpSearch));
  SearchField->setAccessibleDescription(Translated(text::kHelpSearchDescription));
  SearchField->setClearButtonEnabled(true);
  SearchField->setMinimumWidth(160);
  SearchResults = new QListWidget(this);
  SearchResults->setObjectName("HelpSearchResults");
  SearchResults->setAccessibleName(Translated(text::kHelpResultsName));
  SearchResults->setWordWrap(true);
  SearchResults->setResizeMode(QListView::Adjust);
  SearchResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SearchResults->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch(1);
  buttons->addWidget(SearchField);
  auto* pages = new QSplitter(this);
  pages->addWidget(SearchResults);
  pages->addWidget(Browser);
  pages->setStretchFactor(1, 1);
  pages->setSizes({180, 460});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(pages, 1);
  // Tab as the eye reads: the buttons, the search field, its results, the page.
  setTabOrder(forward, SearchField);
  setTabOrder(SearchField, SearchResults);
  setTabOrder(SearchResults, Browser);

  connect(SearchField, &QLineEdit::textChanged, this,
          [this](const QString& typed) { Search(typed); });
  // The "nothing found" line has no flags, so Enter opens nothing while it is the only item.
  connect(SearchField, &QLineEdit::returnPressed, this, [this] {
    if (SearchResults->count() > 0 && (SearchResults->item(0)->flags() & Qt::ItemIsEnabled))
      OpenSearchHit(SearchResults->item(0)->data(Qt::UserRole).toString());
  });
  // Both activation and a single click open a hit; when the page is already shown, OpenSearchHit
  // only marks the hit again.
  connect(SearchResults, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { OpenSearchHit(item->data(Qt::UserRole).toString()); });
  connect(SearchResults, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { OpenSearchHit(item->data(Qt::UserRole).toString()); });

  connect(contents, &QPushButton::clicked, this, [this] { ShowContents(); });
  connect(back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, Browser, &QTextBrowser::forward);
  connect(Browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& link) { LinkClicked(link); });
  // A new page drops the previous page's mark and titles the window "page title - caption", or
  // just the caption when the page has none.
  connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
    Browser->setExtraSelections({});
    const QString title = Browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QString(Translated(text::kHelpCaption))
                                   : title + " - " + Translated(text::kHelpCaption));
  });

  // The filter is a child of the viewer, so it lives exactly as long as the viewer.
  qApp->installEventFilter(new ContextHelpFilter(this));
}

void HelpViewer::ShowContents() {
  ShowPage(kContentsPage);
}

void HelpViewer::ShowTroubleShooting() {
  ShowPage(kTroublePage);
}

// A number that names no topic opens the contents page.
void HelpViewer::ShowHelpTopic(int context) {
  const QString page = TopicPage(context);
  ShowPage(page.isEmpty() ? QString(kContentsPage) : page);
}

// Each call shows, raises and activates the window, so an open help window comes to the front. Its
// place is fitted to the screen only while it is hidden, so a window the user moved stays where it
// is.
void HelpViewer::ShowPage(const QString& page) {
  const QString file = HelpPageFile(Root, Language, page);
  if (file.isEmpty()) {
    // Clearing the source makes CurrentPage return empty while a message is shown instead of a
    // page.
    Browser->setSource({});
    if (Root.isEmpty())
      Browser->setHtml(Fill(text::kHelpNotFound, QString::fromStdString(ExeDir())));
    else
      Browser->setHtml(Fill(text::kHelpPageMissing, page, Root));
    setWindowTitle(Translated(text::kHelpCaption));
  } else {
    QUrl url = QUrl::fromLocalFile(file);
    // For "window.html#status" this gives "status"; without '#' it gives empty.
    const QString anchor = page.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty())
      url.setFragment(anchor);
    Browser->setSource(url);
    if (!anchor.isEmpty())
      Browser->scrollToAnchor(anchor);
  }
  if (!isVisible()) {
    const QRect place =
        PlaceOnScreen(QRect(pos(), size()), minimumSize(), maximumSize(), FrameMargins(*this));
    move(place.topLeft());
    resize(place.size());
  }
  show();
  raise();
  activateWindow();
}

// With no words, the list is hidden and any mark is cleared. Otherwise the index is loaded (a
// no-op after the first time for the same folder and language), the page already shown is
// preselected, and a disabled line says when nothing matched.
void HelpViewer::Search(const QString& typed) {
  SearchResults->clear();
  if (SearchWords(typed).isEmpty()) {
    SearchResults->setWordWrap(true);
    SearchResults->setResizeMode(QListView::Adjust);
    SearchResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SearchResults->hide();
    Browser->setExtraSelections({});
    return;
  }
  index_.Load(Root, Language);
  // File names only, the form that HelpHit::page holds.
  const QString current = Browser->source().fileName();
  for (const HelpHit& hit : index_.Find(typed)) {
    auto* item = new QListWidgetItem(hit.title, SearchResults);
    item->setData(Qt::UserRole, hit.page);
    item->setToolTip(hit.page);
    if (hit.page == current)
      SearchResults->setCurrentItem(item);
  }
  if (SearchResults->count() == 0) {
    auto* nothing = new QListWidgetItem(Translated(text::kHelpSearchNothing), SearchResults);
    nothing->setFlags(Qt::NoItemFlags);
  }
  SearchResults->show();
  MarkFirstHit();
}

// An item without a page, such as the "nothing found" line, gives an empty name and is ignored.
void HelpViewer::OpenSearchHit(const QString& page) {
  if (page.isEmpty())
    return;
  if (Browser->source().fileName() != page)
    ShowPage(page);
  MarkFirstHit();
}

// Folding keeps one character per character of the raw text, so the offset found there is used
// directly as a cursor position. For example, "écran noir" found at offset 120 marks positions 120
// to 130.
void HelpViewer::MarkFirstHit() {
  qsizetype length = 0;
  const qsizetype at = FirstHit(FoldForSearch(Browser->document()->toRawText()),
                                SearchWords(SearchField->text()), &length);
  if (at < 0) {
    Browser->setExtraSelections({});
    return;
  }
  QTextCursor cursor(Browser->document());
  cursor.setPosition(static_cast<int>(at));
  cursor.setPosition(static_cast<int>(at + length), QTextCursor::KeepAnchor);
  QTextEdit::ExtraSelection mark;
  mark.cursor = cursor;
  mark.format.setBackground(QColor(255, 230, 80));
  mark.format.setForeground(Qt::black);
  Browser->setExtraSelections({mark});
  // The cursor at the hit scrolls it into view; a selection would hide the mark.
  cursor.clearSelection();
  cursor.setPosition(static_cast<int>(at));
  Browser->setTextCursor(cursor);
  Browser->ensureCursorVisible();
}

// For a source of ".../de/window.html#status" this gives "window.html#status", the form ShowPage
// takes.
QString HelpViewer::CurrentPage() const {
  const QUrl source = Browser->source();
  if (source.isEmpty())
    return {};
  return source.fileName() + (source.hasFragment() ? "#" + source.fragment() : QString());
}

// Web and mail links go to the system's handler, and "#anchor" scrolls within the page. Any other
// link is cut to its file name, and ShowPage looks that name up again in the language folder or
// English.
void HelpViewer::LinkClicked(const QUrl& link) {
  if (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https") ||
      link.scheme() == QLatin1String("mailto")) {
    QDesktopServices::openUrl(link);
    return;
  }
  if (link.isRelative() && link.path().isEmpty()) {  // "#anchor" on the same page
    Browser->scrollToAnchor(link.fragment());
    return;
  }
  const QString name = link.fileName();
  ShowPage(link.hasFragment() ? name + "#" + link.fragment() : name);
}

// The tooltip is shown for the owner window, and the text is kept in lastPopup_.
void HelpViewer::ShowPopup(const QPoint& at, const QString& text) {
  lastPopup_ = text;
  QToolTip::showText(at, text, owner_);
}

// The context number picks the kind of help: a remainder mod 10000 of 5000 or more means a topic
// page (125000 % 10000 = 5000), any other number above 1 means a popup (120010 % 10000 = 10).
// Popup texts are read from cshelp.txt on each request. Context 1, the window's own, falls back to
// the focused control's tooltip or the contents page.
void HelpViewer::ShowContextHelp(const QPoint& at, int context) {
  if (context % 10000 >= 5000) {
    ShowHelpTopic(context);
    return;
  }
  if (context > 1) {
    const auto texts = ReadPopupTexts(HelpPageFile(Root, Language, kPopupFile));
    const auto found = texts.find(context);
    ShowPopup(at, found != texts.end() ? found->second : QString(Translated(text::kNoPopupText)));
    return;
  }
  const QWidget* focus = QApplication::focusWidget();
  if (focus && !focus->toolTip().isEmpty()) {
    ShowPopup(at, focus->toolTip());
    return;
  }
  ShowContents();
}

// While a menu is open, the help comes from the highlighted item's helpContext (0 when none), and
// every open popup is closed first. Otherwise the focused widget is used, or the watched one when
// nothing has focus; false when no context is found up its parents, so F1 passes on.
bool HelpViewer::HelpRequested(QWidget* widget) {
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    const QAction* item = menu->activeAction();
    const int context = item ? item->property("helpContext").toInt() : 0;
    const QPoint at = owner_->mapToGlobal(QPoint(0, 0));
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ShowContextHelp(at, context);
    return true;
  }
  QWidget* target = QApplication::focusWidget();
  if (!target)
    target = widget;
  const std::optional<int> context = HelpContextOf(target);
  if (!context)
    return false;
  ShowContextHelp(target->mapToGlobal(QPoint(0, 0)), *context);
  return true;
}

// Walks up the parent chain, and the nearest object with the property set wins. Inside a window
// prepared by InstallHelp, this reaches at least 1.
std::optional<int> HelpContextOf(const QObject* object) {
  for (; object; object = object->parent()) {
    const QVariant context = object->property("helpContext");
    if (context.isValid())
      return context.toInt();
  }
  return std::nullopt;
}

// Goes through the whole child tree. A hint that already starts with '?' is left alone, so running
// this twice marks nothing twice. Topic controls get "?* " with the select-folder hint; popup
// controls get "? " before their existing hint; controls with context 0 or 1 stay as they are. The
// accessible description drops the first word: "? Open the folder" gives "Open the folder".
void MarkHelpHints(QObject* object) {
  if (auto* widget = qobject_cast<QWidget*>(object)) {
    const int context = widget->property("helpContext").toInt();
    const QString hint = widget->toolTip();
    if (context > 1 && !hint.startsWith(QLatin1Char('?'))) {
      QString marked;
      // A topic's hint is replaced, also where the control had none.
      if (context % 10000 >= 5000)
        marked = QStringLiteral("?* ") + Translated(text::kSelectDirHint);
      else if (!hint.isEmpty())
        marked = QStringLiteral("? ") + hint;
      if (!marked.isEmpty()) {
        widget->setToolTip(marked);
        widget->setStatusTip(marked);
        // A screen reader reads the hint without the mark.
        if (widget->accessibleDescription().isEmpty())
          widget->setAccessibleDescription(marked.section(QLatin1Char(' '), 1));
      }
    }
  }
  for (QObject* child : object->children()) MarkHelpHints(child);
}

// Context 1 on the window gives every control inside it a context through HelpContextOf.
// mnuCommHelp's context is read each time the command runs. Hints are marked after the commands
// are set.
void InstallHelp(TFVelaDir& window) {
  window.setProperty("helpContext", 1);
  auto* viewer = new HelpViewer(&window);
  window.SetCommand(window.mnuContentsHelp, [viewer] { viewer->ShowContents(); });
  window.SetCommand(window.mnuCommHelp, [viewer, &window] {
    viewer->ShowHelpTopic(window.mnuCommHelp->property("helpContext").toInt());
  });
  window.SetCommand(window.mnuTroubleHelp, [viewer] { viewer->ShowTroubleShooting(); });
  MarkHelpHints(&window);
}

}  // namespace tessel
