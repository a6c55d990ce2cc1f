/*
 * Shows a page that exports a price grid as CSV, either to a path the user picks or to a public
 * folder from which it is passed to the mail program. Both ways meet in WriteOnTask, which clones
 * the grid, writes it on a pool thread and returns to the page with an error text, where empty
 * means success. Prepare must supply the grid first, since without one neither export does
 * anything. FTaskRunning and FOnCloseProc_TimerExecuting keep a second export from starting during
 * a write or after closing has begun. FOnCloseProc receives true after a completed export and
 * false when the user cancels.
 */
#include "UI/Listino/Frame_PriceList_GridExport_Unit.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "Foundation/DialogService_Unit.h"
#include "CacheDeiDatiSulServer/InviaEMailAAmministratoreHelper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/TPriceList_GridVM_CSV_ExportHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_GridExport_Unit_detail {

// Builds a framed box with a heading and returns its layout through a_lay, so the caller can add
// its own controls below the heading.
QWidget* Panel(QWidget* a_parent, const QString& a_name, const QString& a_heading, QVBoxLayout*& a_lay) {
    auto* p = new QWidget(a_parent);
    p->setObjectName(a_name);
    p->setAttribute(Qt::WA_StyledBackground, true);
    // The selector uses the object name so that the border applies to the box alone and is not
    // inherited by the controls inside it. The name set above and the one used here must therefore
    // be the same.
    p->setStyleSheet(u"#%1{background:#F4F6F8;border:1px solid #D8DEE4;border-radius:8px;}"_s.arg(a_name));
    a_lay = new QVBoxLayout(p);
    a_lay->setContentsMargins(14, 10, 14, 14);
    a_lay->setSpacing(8);
    auto* h = new QLabel(a_heading, p);
    h->setStyleSheet(u"font-weight:bold;font-size:12pt;color:#1452A2;background:transparent;border:none;"_s);
    a_lay->addWidget(h);
    return p;
}

QPushButton* Button(QWidget* a_parent, const QString& a_name, const QString& a_text) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setObjectName(a_name);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(38);
    // The disabled colour is what the user sees on both export buttons while a file is being
    // written.
    b->setStyleSheet(u"QPushButton{background:#1452A2;color:white;border:none;border-radius:6px;font-size:11pt;"
                     u"font-weight:bold;padding:6px 16px;} QPushButton:disabled{background:#9BB0CC;}"_s);
    return b;
}

}  // namespace Frame_PriceList_GridExport_Unit_detail

namespace Frame_PriceList_GridExport_D = Frame_PriceList_GridExport_Unit_detail;

TFrame_PriceList_GridExport::TFrame_PriceList_GridExport(QWidget* a_owner) : QWidget(a_owner) {
    namespace D = Frame_PriceList_GridExport_D;
    static int s_count = 0;
    setObjectName(u"Frame_PriceList_GridExport"_s + QString::number(++s_count));
    setAttribute(Qt::WA_StyledBackground, true);
    // The first selector matches the class name, so renaming the class would lose the background
    // and the border. The others rely on the object names "top", "title" and "bar" given below.
    setStyleSheet(u"TFrame_PriceList_GridExport{background:white;border:1px solid #B0B8C0;}"
                  u"QWidget#top{background:#1452A2;} QLabel#title{color:white;font-weight:bold;font-size:13pt;}"
                  u"QToolButton#bar{color:white;border:none;font-weight:bold;font-size:13pt;padding:4px 8px;}"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName(u"top"_s);
    top->setAttribute(Qt::WA_StyledBackground, true);
    auto* tl = new QHBoxLayout(top);
    sbtnToolbarTop_CancelAndClose = new QToolButton(top);
    sbtnToolbarTop_CancelAndClose->setObjectName(u"bar"_s);
    sbtnToolbarTop_CancelAndClose->setText(u"✕"_s);
    sbtnToolbarTop_CancelAndClose->setToolTip(u"Annulla e chiudi questa finestra."_s);
    sbtnToolbarTop_CancelAndClose->setCursor(Qt::PointingHandCursor);
    auto* title = new QLabel(u"Esporta griglia prezzi"_s, top);
    title->setObjectName(u"title"_s);
    title->setAlignment(Qt::AlignCenter);
    tl->addWidget(sbtnToolbarTop_CancelAndClose);
    tl->addWidget(title, 1);
    // Leaves as much room on the right as the close button takes on the left, so the title stays
    // centred in the bar.
    tl->addSpacing(sbtnToolbarTop_CancelAndClose->sizeHint().width());
    root->addWidget(top);

    auto* body = new QVBoxLayout();
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(16);
    auto* descBox = new QWidget(this);
    descBox->setObjectName(u"descBox"_s);
    descBox->setAttribute(Qt::WA_StyledBackground, true);
    descBox->setStyleSheet(u"#descBox{background:#DFF5DF;border-radius:8px;}"_s);
    auto* dl = new QVBoxLayout(descBox);
    txtDescription = new QLabel(u"Esporta la griglia prezzi in formato CSV.\n\nTale formato può essere letto con un programma esterno."_s,
                                descBox);
    txtDescription->setWordWrap(true);
    txtDescription->setStyleSheet(u"color:#2E4A2E;font-size:11pt;background:transparent;"_s);
    dl->addWidget(txtDescription);
    body->addWidget(descBox);

    QVBoxLayout* el = nullptr;
    rBackSendEmail = D::Panel(this, u"rBackSendEmail"_s, u"Invia tramite email"_s, el);
    edtEmail = new QLineEdit(rBackSendEmail);
    edtEmail->setObjectName(u"edtEmail"_s);
    edtEmail->setMaxLength(50);
    edtEmail->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    edtEmail->setPlaceholderText(u"indirizzo@esempio.it"_s);
    edtEmail->setMinimumHeight(34);
    edtEmail->setStyleSheet(u"QLineEdit{border:1px solid #C8C8C8;border-radius:4px;padding:2px 8px;font-size:11pt;background:white;}"_s);
    el->addWidget(edtEmail);
    ButtonSendEmail = D::Button(rBackSendEmail, u"ButtonSendEmail"_s, u"Invia email"_s);
    el->addWidget(ButtonSendEmail);
    body->addWidget(rBackSendEmail);

    QVBoxLayout* fl = nullptr;
    rSaveFileUseSaveDialog = D::Panel(this, u"rSaveFileUseSaveDialog"_s, u"Salva file in supporto locale"_s, fl);
    ButtonSaveFile = D::Button(rSaveFileUseSaveDialog, u"ButtonSaveFile"_s, u"Salva file CSV"_s);
    fl->addWidget(ButtonSaveFile);
    body->addWidget(rSaveFileUseSaveDialog);
    body->addStretch(1);
    root->addLayout(body, 1);

    // The path question is kept in a replaceable member, and ShowSaveDialog_ExportCSX_CloseView
    // treats an empty answer as a cancel. The default suffix completes a name typed without one:
    // "prezzi" becomes "prezzi.csv".
    FAskSavePath = [](QWidget* a_parent, const QString& a_defaultName) {
        QFileDialog dlg(a_parent);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setDefaultSuffix(u"csv"_s);
        dlg.setNameFilters({u"csv (*.csv)"_s, u"All (*.*)"_s});
        dlg.selectFile(a_defaultName);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
        return dlg.selectedFiles().constFirst();
    };

    connect(sbtnToolbarTop_CancelAndClose, &QToolButton::clicked, this, [this] { sbtnToolbarTop_CancelAndCloseClick(); });
    connect(ButtonSendEmail, &QPushButton::clicked, this, [this] { ButtonSendEmailClick(); });
    connect(ButtonSaveFile, &QPushButton::clicked, this, [this] { ButtonSaveFileClick(); });
    // Enter just leaves the field; sending takes a press on the button.
    connect(edtEmail, &QLineEdit::returnPressed, edtEmail, [this] { edtEmail->clearFocus(); });
    resize(GetDesiredWidth(), GetDesiredHeight());
}

TFrame_PriceList_GridExport::~TFrame_PriceList_GridExport() = default;

// Keeps a plain pointer without owning the grid, which must stay alive until Clear,
// PrimaDiChiamareFree or another Prepare. Passing null is the same as calling Clear.
void TFrame_PriceList_GridExport::Prepare(const TPriceList_Grid_ViewModel* APriceListVM) {
    if (!APriceListVM) {
        Clear();
        return;
    }
    // DoOnCloseTimer leaves this flag set after closing, so a page that is shown again accepts
    // clicks only once it has been prepared again.
    FOnCloseProc_TimerExecuting = false;
    FPriceListVM_Weak = APriceListVM;
}

// A write already under way is not affected, because it works on its own clone of the grid.
void TFrame_PriceList_GridExport::Clear() { FPriceListVM_Weak = nullptr; }

// To be called before deleting the page: no closing report goes out any more, and the parent no
// longer deletes the page, so that is left to the caller.
void TFrame_PriceList_GridExport::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FPriceListVM_Weak = nullptr;
    setParent(nullptr);
}

void TFrame_PriceList_GridExport::Animation_In_End() {
    if (rBackSendEmail->isVisible() && edtEmail->isEnabled()) edtEmail->setFocus();
}

// A folder set in FPublicFolder comes first, then the system's public share, then the documents
// folder. The result can still be empty, and the caller has to check for that.
QString TFrame_PriceList_GridExport::PublicFolder() const {
    if (!FPublicFolder.isEmpty()) return FPublicFolder;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

void TFrame_PriceList_GridExport::ButtonSaveFileClick() {
    if (FOnCloseProc_TimerExecuting || FTaskRunning) return;
    // The short delay lets the click handler return before the modal dialog opens its own event
    // loop.
    TTimerOneShot::Start(1, this, [this] {
        TUIExceptionGuard::Esegui(u"GridExport.SaveFile"_s, [this] { ShowSaveDialog_ExportCSX_CloseView(); });
    });
}

void TFrame_PriceList_GridExport::ShowSaveDialog_ExportCSX_CloseView() {
    // The same conditions are checked again because a close, a write or a Clear may have come in
    // since the click.
    if (FOnCloseProc_TimerExecuting || FTaskRunning || !FPriceListVM_Weak) return;
    const QString path = FAskSavePath ? FAskSavePath(this, FFileNameDefault()) : QString();
    if (path.trimmed().isEmpty()) return;  // cancelled: the view stays open
    // On an error the page stays open after the message, so the user can try another path. Only a
    // successful write goes on to close it.
    WriteOnTask(path, [this](const QString& a_error) {
        if (!a_error.isEmpty()) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(a_error);
            return;
        }
        DoOnCloseTimer(true);
    });
}

void TFrame_PriceList_GridExport::ButtonSendEmailClick() {
    if (FOnCloseProc_TimerExecuting || FTaskRunning) return;
    // Spaces around the address are dropped, so a field holding nothing but spaces counts as
    // empty. No other check of the address is made here.
    const QString address = edtEmail->text().trimmed();
    if (address.isEmpty()) {
        if (edtEmail->isEnabled()) edtEmail->setFocus();
        if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Digitare l'indirizzo email a cui inviare i dati esportati."_s);
        return;
    }
    ExportCSX_SendEMail_CloseView(address);
}

// Writes the file first and opens the mail program only once it is complete, since the message
// refers to it by path.
void TFrame_PriceList_GridExport::ExportCSX_SendEMail_CloseView(const QString& a_address) {
    if (!FPriceListVM_Weak) return;
    const QString folder = PublicFolder();
    if (folder.isEmpty()) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Impossibile trovare la cartella pubblica dell'utente."_s);
        return;
    }
    const QString path = QDir(folder).filePath(FFileNameDefault());
    WriteOnTask(path, [this, a_address, path](const QString& a_error) {
        if (!a_error.isEmpty()) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(a_error);
            return;
        }
        // The page closes only if the mail program could be opened. Otherwise it stays open and
        // the message gives the full path, because the file is already on disk and is not removed.
        if (TInviaEMailAAmministratoreHelper::ApriAppEMail_o_ShowMessage(a_address, u"Esportazione listino"_s, path, QString()))
            DoOnCloseTimer(true);
        else if (auto d = TDialogService::Get())
            d->MostraMessaggio(u"Impossibile aprire il programma di posta per l'indirizzo \"%1\". Il file è stato salvato in \"%2\"."_s
                                   .arg(a_address, QDir::toNativeSeparators(path)));
    });
}

// Starts the write and returns at once; a_then runs later on the thread of the page. The clone is
// held by a shared pointer captured in the task, so it lasts until the write ends even if the page
// drops its grid. The model is tested again because it may have been cleared while the save dialog
// was open.
void TFrame_PriceList_GridExport::WriteOnTask(const QString& a_path, std::function<void(const QString&)> a_then) {
    if (!FPriceListVM_Weak) return;
    // The task writes its own copy: nothing it reads can change or go away under it.
    std::shared_ptr<const TPriceList_Grid_ViewModel> grid(FPriceListVM_Weak->DeepClone());
    // Set before the task starts, so no second export can slip in between. The disabled buttons
    // show the same state to the user.
    FTaskRunning = true;
    ButtonSaveFile->setEnabled(false);
    ButtonSendEmail->setEnabled(false);
    // Becomes null when the page is destroyed, which lets the code below drop a result that no
    // longer has a page to go to.
    QPointer<TFrame_PriceList_GridExport> self(this);
    QThreadPool::globalInstance()->start([self, grid, a_path, then = std::move(a_then)]() mutable {
        QString error;
        try {
            // Since an empty text means success to a_then, a failed write that gives no reason
            // gets a general message here; without it the page would close as if the export had
            // worked.
            if (!TPriceList_GridVM_CSV_ExportHelper::WriteFile(grid.get(), a_path, error) && error.isEmpty())
                error = u"Impossibile scrivere il file."_s;
        } catch (const std::exception& e) {
            // An exception takes the same way back as an ordinary failure, as a text to show to
            // the user.
            error = QString::fromUtf8(e.what());
        }
        if (!self) return;
        // Widgets may be touched only from the GUI thread, so the result is queued to the thread
        // of the page instead of being handled in the task.
        QMetaObject::invokeMethod(
            self.data(),
            [self, error, then = std::move(then)] {
                // Checked once more, because time passes between queuing the call and running it.
                if (!self) return;
                // The state is restored before a_then runs, so the buttons work again while an
                // error message is on screen and after it.
                self->FTaskRunning = false;
                self->ButtonSaveFile->setEnabled(true);
                self->ButtonSendEmail->setEnabled(true);
                TUIExceptionGuard::Esegui(u"GridExport.Written"_s, [&] { then(error); });
            },
            Qt::QueuedConnection);
    });
}

// Cancelling is possible even during a write. The task still finishes its file, but its later
// DoOnCloseTimer(true) finds the flag set and returns, so the callback hears only false.
void TFrame_PriceList_GridExport::sbtnToolbarTop_CancelAndCloseClick() { DoOnCloseTimer(false); }

// Reports the closing once, 100 ms after the first request; later requests are ignored until
// Prepare resets the flag. ASave is true after a successful export and false for a cancel.
void TFrame_PriceList_GridExport::DoOnCloseTimer(bool ASave) {
    if (FOnCloseProc_TimerExecuting) return;
    FOnCloseProc_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, ASave] {
        TUIExceptionGuard::Esegui(u"GridExport.Close"_s, [this, ASave] {
            // Tested when the timer fires, because PrimaDiChiamareFree may have emptied the
            // callback during the delay.
            if (FOnCloseProc) FOnCloseProc(ASave);
        });
    });
}
