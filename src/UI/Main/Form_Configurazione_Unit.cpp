/*
 * Drives a maintenance window for local data with three stacked pages: the list of archives, the
 * card of one archive, and a backup page built on demand. The archives are read, deleted and
 * restored on the thread pool by a copy of FManutenzione, and the results come back to the main
 * thread as queued calls, where the flags and widgets are updated. Flags for work in progress stop
 * the same job from starting twice. Most clicks act after a 50 ms timer, so the button's own
 * handler has returned before pages change or the window closes.
 */
#include "UI/Main/Form_Configurazione_Unit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "UI/Database/Frame_SQLite_Utils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Form_Configurazione_Unit_detail {

QPushButton* Pulsante(QWidget* a_parent, const QString& a_nome, const QString& a_testo, uint32_t a_colore) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setObjectName(a_nome);
    b->setMinimumHeight(36);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QPushButton { color: white; background: %1; border: none; border-radius: 6px; padding: 6px 16px; font-size: 14px; }"
                     u"QPushButton:disabled { background: #C8C8C8; }"_s.arg(TKitStyle::ColoreCss(a_colore)));
    return b;
}

QPushButton* Indietro(QWidget* a_parent, const QString& a_nome) {
    auto* b = new QPushButton(u"Indietro"_s, a_parent);
    b->setObjectName(a_nome);
    b->setFlat(true);
    b->setStyleSheet(u"QPushButton { color: #1E90FF; border: none; font-size: 14px; padding: 4px 10px; }"
                     u"QPushButton:disabled { color: #B0B0B0; }"_s);
    return b;
}

// Lays out a page's top bar and hands the title label back through a_titolo, without text. The
// bar's name is built from the button's, so the button must be named before this call; the style
// sheet selects by that name and so leaves the children of the bar alone.
QWidget* Barra(QWidget* a_parent, QLabel*& a_titolo, QPushButton* a_indietro) {
    auto* bar = new QWidget(a_parent);
    bar->setFixedHeight(44);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setObjectName(u"barra_"_s + a_indietro->objectName());
    bar->setStyleSheet(u"#%1 { background: #F7F7F7; border-bottom: 1px solid #E0E0E0; }"_s.arg(bar->objectName()));
    auto* l = new QGridLayout(bar);
    l->setContentsMargins(6, 0, 6, 0);
    a_titolo = new QLabel(bar);
    a_titolo->setAlignment(Qt::AlignCenter);
    a_titolo->setStyleSheet(u"font-weight: bold; font-size: 16px;"_s);
    l->addWidget(a_titolo, 0, 0, 1, 3);
    // Shares the row with the title, which spans all three columns and so stays centred on the
    // whole bar whatever the button's width. Adding the button moves it into the bar after the
    // label was made, hence above it, where it receives the clicks.
    l->addWidget(a_indietro, 0, 0, Qt::AlignLeft);
    return bar;
}

}  // namespace Form_Configurazione_Unit_detail

namespace Form_Configurazione_D = Form_Configurazione_Unit_detail;

// The Window flag makes this a window of its own even when it has a parent, which still owns it.
TForm_Configurazione::TForm_Configurazione(QWidget* a_parent) : QWidget(a_parent, Qt::Window) {
    setObjectName(u"Form_Configurazione"_s);
    setWindowTitle(u"Configurazione"_s);
    resize(640, 480);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tcDati = new QStackedWidget(this);
    tcDati->setObjectName(u"tcDati"_s);
    lay->addWidget(tcDati);

    // The list.
    tiDatiElenco = new QWidget(tcDati);
    tiDatiElenco->setObjectName(u"tiDatiElenco"_s);
    auto* el = new QVBoxLayout(tiDatiElenco);
    el->setContentsMargins(0, 0, 0, 0);
    el->setSpacing(0);
    bntElencoDati_Indietro = Form_Configurazione_D::Indietro(tiDatiElenco, u"bntElencoDati_Indietro"_s);
    // A local is enough, as this title is set once; the card's title label is a member because
    // ApriScheda changes it for each archive.
    QLabel* titolo = nullptr;
    el->addWidget(Form_Configurazione_D::Barra(tiDatiElenco, titolo, bntElencoDati_Indietro));
    titolo->setText(u"Archivio dati"_s);
    lvDati = new TQBX_ListView(tiDatiElenco);
    lvDati->setObjectName(u"lvDati"_s);
    lvDati->SetItemHeight(60);
    lvDati->SetImageSize(QSizeF(16, 16));  // the colour mark of the row
    el->addWidget(lvDati, 1);
    tcDati->addWidget(tiDatiElenco);

    // The card.
    tiDatiScheda = new QWidget(tcDati);
    tiDatiScheda->setObjectName(u"tiDatiScheda"_s);
    tiDatiScheda->setAttribute(Qt::WA_StyledBackground, true);
    tiDatiScheda->setStyleSheet(u"#tiDatiScheda { background: white; }"_s);
    auto* sl = new QVBoxLayout(tiDatiScheda);
    sl->setContentsMargins(0, 0, 0, 0);
    btnDatiScheda_Indietro = Form_Configurazione_D::Indietro(tiDatiScheda, u"btnDatiScheda_Indietro"_s);
    sl->addWidget(Form_Configurazione_D::Barra(tiDatiScheda, lblDatiScheda_Titolo, btnDatiScheda_Indietro));
    lblDatiScheda_Titolo->setObjectName(u"lblDatiScheda_Titolo"_s);
    auto* corpo = new QVBoxLayout();
    corpo->setContentsMargins(24, 18, 24, 18);
    corpo->setSpacing(12);
    auto* pulsanti = new QHBoxLayout();
    btnDatiScheda_CreaDefault = Form_Configurazione_D::Pulsante(tiDatiScheda, u"btnDatiScheda_CreaDefault"_s, u"Ripristina default"_s, 0xFF1E90FF);
    btnDatiScheda_Elimina = Form_Configurazione_D::Pulsante(tiDatiScheda, u"btnDatiScheda_Elimina"_s, u"Elimina"_s, 0xFFD9534F);
    pulsanti->addWidget(btnDatiScheda_CreaDefault);
    pulsanti->addWidget(btnDatiScheda_Elimina);
    pulsanti->addStretch(1);
    corpo->addLayout(pulsanti);
    auto* griglia = new QGridLayout();
    griglia->setHorizontalSpacing(16);
    // Adds one row of caption and value to the grid and stores the value label in the member
    // passed by reference, so that MostraScheda can fill it later.
    const auto coppia = [&](int a_riga, const QString& a_etichetta, QLabel*& a_valore, const QString& a_nome) {
        auto* e = new QLabel(a_etichetta, tiDatiScheda);
        e->setStyleSheet(u"color: #707070; font-size: 14px;"_s);
        a_valore = new QLabel(tiDatiScheda);
        a_valore->setObjectName(a_nome);
        a_valore->setStyleSheet(u"font-size: 14px; font-weight: bold;"_s);
        griglia->addWidget(e, a_riga, 0);
        griglia->addWidget(a_valore, a_riga, 1);
    };
    coppia(0, u"Dati locali"_s, lblDatiScheda_FileExists, u"lblDatiScheda_FileExists"_s);
    coppia(1, u"Dimensione"_s, lblDatiScheda_FileSize, u"lblDatiScheda_FileSize"_s);
    coppia(2, u"Integrità"_s, lblDatiScheda_FileLeggibile, u"lblDatiScheda_FileLeggibile"_s);
    griglia->setColumnStretch(1, 1);
    corpo->addLayout(griglia);
    // The backup button sits in a container of its own so that AggiornaScheda can show or hide the
    // whole row at once.
    lyDatiScheda_ComandiDb = new QWidget(tiDatiScheda);
    lyDatiScheda_ComandiDb->setObjectName(u"lyDatiScheda_ComandiDb"_s);
    auto* dl = new QHBoxLayout(lyDatiScheda_ComandiDb);
    dl->setContentsMargins(0, 8, 0, 0);
    btnDatiScheda_Db_Backup = Form_Configurazione_D::Pulsante(lyDatiScheda_ComandiDb, u"btnDatiScheda_Db_Backup"_s, u"Backup e Ripristino"_s, 0xFF228B22);
    dl->addWidget(btnDatiScheda_Db_Backup);
    dl->addStretch(1);
    corpo->addWidget(lyDatiScheda_ComandiDb);
    corpo->addStretch(1);
    sl->addLayout(corpo, 1);
    tcDati->addWidget(tiDatiScheda);

    // The backup page starts with an empty layout; its frame is added at the first click on the
    // backup button.
    tiDatiDbBackup = new QWidget(tcDati);
    tiDatiDbBackup->setObjectName(u"tiDatiDbBackup"_s);
    auto* bl = new QVBoxLayout(tiDatiDbBackup);
    bl->setContentsMargins(0, 0, 0, 0);
    tcDati->addWidget(tiDatiDbBackup);
    tcDati->setCurrentWidget(tiDatiElenco);

    FListViewController = TListView_Row_ViewModel_Helper::Create<TListView_Row_ViewModel_Helper>(lvDati);
    FListViewController->SetImageHeight(18);

    connect(lvDati, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        if (!a_item) return;
        // Only the item's tag is kept across the delay. A refill may destroy the item in the
        // meantime, so the row is looked up again by that number, and a row no longer there opens
        // nothing.
        const int32_t tag = int32_t(a_item->Tag());
        TTimerOneShot::Start(50, this, [this, tag] {
            if (!FRowVMList) return;
            // The model id is copied into the closure, so opening the card does not depend on the
            // row object staying alive.
            if (const TListView_Row_ViewModel_Base* vm = FRowVMList->Find_ByViewModelId(tag))
                TUIExceptionGuard::Esegui(u"Configurazione.Scheda"_s, [this, id = vm->ModelId()] { ApriScheda(id); });
        });
    });
    connect(bntElencoDati_Indietro, &QPushButton::clicked, this, [this] { bntElencoDati_IndietroClick(); });
    connect(btnDatiScheda_Indietro, &QPushButton::clicked, this, [this] { btnDatiScheda_IndietroClick(); });
    connect(btnDatiScheda_Elimina, &QPushButton::clicked, this, [this] { btnDatiScheda_EliminaClick(); });
    connect(btnDatiScheda_CreaDefault, &QPushButton::clicked, this, [this] { btnDatiScheda_CreaDefaultClick(); });
    connect(btnDatiScheda_Db_Backup, &QPushButton::clicked, this, [this] { btnDatiScheda_Db_BackupClick(); });
}

TForm_Configurazione::~TForm_Configurazione() {
    PrimaDiChiamareFree();
}

// Releases what the window holds, once: the destructor calls it again and the flag makes that
// second call return. The order matters, because the list controller works on a plain pointer into
// FRowVMList: the items go first, then the controller, then the rows. The flag also keeps a late
// reading from filling the list again.
void TForm_Configurazione::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    if (FListViewController) {
        FListViewController->ListView_ClearItems();
        FListViewController->PrimaDiChiamareFree();
    }
    FListViewController.reset();
    FRowVMList.reset();
    if (FDBLocaleBackupView) {
        FDBLocaleBackupView->FOnBackButtonClick = nullptr;
        delete FDBLocaleBackupView;
        FDBLocaleBackupView = nullptr;
    }
}

void TForm_Configurazione::showEvent(QShowEvent* a_event) {
    QWidget::showEvent(a_event);
    FormActivate();
}

void TForm_Configurazione::closeEvent(QCloseEvent* a_event) {
    FEseguitoAggiornamentoDopoFormActivate = false;  // the next showing refills the list
    a_event->accept();
}

// Show events also come when a minimised window is restored, so the flag limits the fill to once
// per opening; closeEvent clears it. The 200 ms let the window appear before the reading starts.
void TForm_Configurazione::FormActivate() {
    if (FEseguitoAggiornamentoDopoFormActivate) return;
    FEseguitoAggiornamentoDopoFormActivate = true;
    TTimerOneShot::Start(200, this, [this] { RiempiElenco(); });
}

void TForm_Configurazione::Messaggio(const QString& a_testo) {
    // Empty text means there is nothing to say, as when the operator answers no in
    // EseguiSullaScheda.
    if (a_testo.isEmpty()) return;
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// Reads the rows on a pool thread and shows them on the main thread. A request that arrives while
// a reading is under way is dropped, since the running one will fill the list. The worker uses its
// own copy of FManutenzione and does not reach into the window's member.
void TForm_Configurazione::RiempiElenco() {
    if (FElencoInCorso || FLiberato) return;
    FElencoInCorso = true;
    const TDatiLocali_Manutenzione m = FManutenzione;
    QPointer<TForm_Configurazione> self(this);
    QThreadPool::globalInstance()->start([self, m] {
        QList<TDatiLocali_Riga> righe;
        try {
            righe = m.CreaRighe();
        } catch (const std::exception&) {
            // A failed reading becomes an empty list and still goes on to the queued call below;
            // without that call FElencoInCorso would stay set and no later refill would start.
            righe.clear();
        }
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, righe] {
                if (!self) return;
                self->FElencoInCorso = false;
                self->FRighe = righe;
                self->MostraRighe();
            },
            Qt::QueuedConnection);
    });
}

void TForm_Configurazione::MostraRighe() {
    if (FLiberato) return;
    auto list = std::make_unique<TListView_Row_ViewModel_List_Base>();
    for (const TDatiLocali_Riga& r : FRighe) {
        auto vm = std::make_unique<TListView_Row_ViewModel_Base>();
        vm->SetModelId(r.Id);
        vm->SetText(r.TitoloElenco);
        vm->SetDetail(r.Dettaglio);
        vm->SetColor(r.Colore);
        (void)list->Internal_Add(std::move(vm));
    }
    // The view's items are cleared while the old rows still exist. Only then does the assignment
    // destroy those rows, and the controller receives a plain pointer to the new list, which
    // FRowVMList keeps alive.
    FListViewController->ListView_ClearItems();
    FRowVMList = std::move(list);
    FListViewController->Update(FRowVMList.get());
    // The click on this button disabled it before closing the window, so the refill after the next
    // showing makes it usable again.
    bntElencoDati_Indietro->setEnabled(true);
    ++FNumeroRiempimenti;
}

void TForm_Configurazione::ApriScheda(const QString& a_id) {
    // Done first because it can raise: an unknown id then leaves the stored id and the page on
    // show as they were. The id must in turn be stored before AggiornaScheda, which reads it from
    // the member.
    lblDatiScheda_Titolo->setText(TDatiLocali_Manutenzione::TitoloScheda(a_id));  // raises for an unknown id
    btnDatiScheda_Indietro->setEnabled(true);
    FSchedaDati_RowId = a_id;
    AggiornaScheda();
    tcDati->setCurrentWidget(tiDatiScheda);
}

void TForm_Configurazione::AggiornaScheda() {
    lblDatiScheda_FileExists->clear();
    lblDatiScheda_FileSize->clear();
    lblDatiScheda_FileLeggibile->clear();
    const QString id = FSchedaDati_RowId;
    // The id decides which commands appear: "5" shows backup, delete and restore, "6" shows none
    // of them, and other ids show delete and restore only.
    lyDatiScheda_ComandiDb->setVisible(id == u"5"_s);
    btnDatiScheda_Elimina->setVisible(id != u"6"_s);
    btnDatiScheda_CreaDefault->setVisible(id != u"6"_s);
    if (FSchedaInCorso) return;
    FSchedaInCorso = true;
    const TDatiLocali_Manutenzione m = FManutenzione;
    QPointer<TForm_Configurazione> self(this);
    QThreadPool::globalInstance()->start([self, m, id] {
        TDatiLocali_Scheda s;
        try {
            s = m.LeggiScheda(id);
        } catch (const std::exception&) {
            // A failed reading is shown as a card with an error mark in place of the presence
            // text. The file counts as missing, which disables the delete button.
            s.Presenza = u"-ERRORE-"_s;
            s.FileEsiste = false;
        }
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, s, id] {
                if (!self) return;
                self->FSchedaInCorso = false;
                // The operator may have opened another card during the reading, so a result is
                // written only when its id is still the one on show.
                if (id == self->FSchedaDati_RowId) self->MostraScheda(s);
            },
            Qt::QueuedConnection);
    });
}

void TForm_Configurazione::MostraScheda(const TDatiLocali_Scheda& a_s) {
    lblDatiScheda_FileExists->setText(a_s.Presenza);
    lblDatiScheda_FileSize->setText(a_s.Dimensione);
    lblDatiScheda_FileLeggibile->setText(a_s.Integrita);
    // Only the exact text "Integro" is green; other text is red.
    lblDatiScheda_FileLeggibile->setStyleSheet(u"font-size: 14px; font-weight: bold; color: %1;"_s.arg(
        a_s.Integrita == u"Integro"_s ? u"#008000"_s : u"#FF0000"_s));
    // While a deletion runs the button stays as EseguiSullaScheda left it, disabled, even if a
    // reading that started earlier reports that the file exists.
    if (!FDatiScheda_InCorso_EliminaDatiLocali) btnDatiScheda_Elimina->setEnabled(a_s.FileEsiste);
}

void TForm_Configurazione::btnDatiScheda_EliminaClick() {
    EseguiSullaScheda(FDatiScheda_InCorso_EliminaDatiLocali, btnDatiScheda_Elimina,
                      u"Si desidera eliminare i dati locali ?"_s, &TDatiLocali_Manutenzione::Elimina);
}

void TForm_Configurazione::btnDatiScheda_CreaDefaultClick() {
    EseguiSullaScheda(FDatiScheda_InCorso_CreaDefaultDatiLocali, btnDatiScheda_CreaDefault,
                      u"Si desidera ripristinare i dati locali di default ?"_s, &TDatiLocali_Manutenzione::RipristinaDefault);
}

// Common path of delete and restore: ask, run a_operazione on a pool thread, then report and read
// the card again. The caller passes its own flag and button, so a second click is refused until
// the first request has ended, and the operation is a pointer to a member function of
// TDatiLocali_Manutenzione.
void TForm_Configurazione::EseguiSullaScheda(bool& a_inCorso, QPushButton* a_bottone, const QString& a_domanda,
                                             TDatiLocali_Operazione a_operazione) {
    if (a_inCorso) return;
    a_inCorso = true;
    a_bottone->setEnabled(false);
    bool* inCorso = &a_inCorso;  // a member: it lives as long as the window that runs the closures
    TTimerOneShot::Start(50, this, [this, inCorso, a_bottone, a_domanda, a_operazione] {
        // Every way out must pass through here, or the flag would stay set and the button
        // disabled. The flag is cleared before the card is read again, because MostraScheda sets
        // the delete button from the file's presence only when no deletion is running. After a
        // successful deletion the button is thus enabled here and disabled again once the reading
        // finds no file.
        const auto fine = [this, inCorso, a_bottone](const QString& a_messaggio) {
            *inCorso = false;
            a_bottone->setEnabled(true);
            Messaggio(a_messaggio);
            AggiornaScheda();
        };
        const auto d = TDialogService::Get();
        // Without a dialog service the question cannot be asked, and this counts as a no: the data
        // are left alone and the card is only refreshed.
        if (!d || !d->ChiediSiNo(a_domanda)) {
            fine(QString());
            return;
        }
        const TDatiLocali_Manutenzione m = FManutenzione;
        // Copied on the main thread before the work starts, so the operation keeps to the card
        // that was confirmed even if the operator moves to another one meanwhile.
        const QString id = FSchedaDati_RowId;
        QPointer<TForm_Configurazione> self(this);
        QThreadPool::globalInstance()->start([self, m, id, a_operazione, fine] {
            TDatiLocali_Esito e;
            try {
                e = (m.*a_operazione)(id);
            } catch (const std::exception& ex) {
                // An exception becomes the message shown to the operator, so a failure ends
                // through the same closure as a success.
                e.Messaggio = QString::fromUtf8(ex.what());
            }
            if (!self) return;
            // The closure touches widgets and may open a dialog, so it is queued to the main
            // thread and not called from the worker.
            QMetaObject::invokeMethod(self.data(), [self, e, fine] {
                if (self) fine(e.Messaggio);
            }, Qt::QueuedConnection);
        });
    });
}

void TForm_Configurazione::btnDatiScheda_Db_BackupClick() {
    TTimerOneShot::Start(50, this, [this] {
        TUIExceptionGuard::Esegui(u"Configurazione.Backup"_s, [this] {
            // The frame is built once and reused for later openings, with its back callback set
            // only here. That callback waits for a timer, so the frame's own click handler ends
            // first, and reads the card again because the file may have changed on the backup
            // page.
            if (!FDBLocaleBackupView) {
                FDBLocaleBackupView = new TFrame_SQLite_Utils(tiDatiDbBackup);
                tiDatiDbBackup->layout()->addWidget(FDBLocaleBackupView);
                FDBLocaleBackupView->FOnBackButtonClick = [this] {
                    TTimerOneShot::Start(50, this, [this] {
                        AggiornaScheda();
                        tcDati->setCurrentWidget(tiDatiScheda);
                    });
                };
            }
            // The database is set at every opening, because the reused frame may still point at
            // the file of an earlier card. An id without a database raises before the page is
            // switched, so the card stays on show.
            if (FSchedaDati_RowId == u"5"_s)
                FDBLocaleBackupView->TFrame_SQLite_Utils_ImpostaDb(FManutenzione.FileDb);
            else if (FSchedaDati_RowId == u"6"_s)
                FDBLocaleBackupView->TFrame_SQLite_Utils_ImpostaDb(FManutenzione.FileTemplate);
            else
                throw Exception(ErrorMessageText());
            tcDati->setCurrentWidget(tiDatiDbBackup);
        });
    });
}

void TForm_Configurazione::btnDatiScheda_IndietroClick() {
    // Disabled at once so that a second click during the 50 ms cannot queue another return;
    // ApriScheda enables it again. The list is then read anew, since the card's commands may have
    // changed what its rows say.
    btnDatiScheda_Indietro->setEnabled(false);
    TTimerOneShot::Start(50, this, [this] {
        tcDati->setCurrentWidget(tiDatiElenco);
        FListViewController->DeselezionaRiga();
        RiempiElenco();
    });
}

void TForm_Configurazione::bntElencoDati_IndietroClick() {
    bntElencoDati_Indietro->setEnabled(false);
    // Closing passes through closeEvent, which clears the flag tested in FormActivate; the next
    // showing therefore refills the list.
    TTimerOneShot::Start(50, this, [this] { close(); });
}
