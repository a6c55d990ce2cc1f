/*
 * Two widgets that work on one booking: a list of summary rows, and a sheet for typing its
 * amounts. The list is rebuilt whole by AssociaModello; a tap passes the row's id to
 * SelezionaRiga, which reports it and then ignores further taps until the host calls
 * GestioneRigaSelezionataTerminato. The sheet needs ImpostaModello and then
 * AnimazioneDiAperturaTerminata before it shows values. From there each edit goes to FModello and
 * comes back through Mostra, and Chiudi saves or abandons the edits before telling the host
 * through FOnClose.
 */
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// --- rows ---

TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe::TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe(QWidget* a_owner)
    : QWidget(a_owner) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 0, 10, 0);
    lvRighe = new QListWidget(this);
    lvRighe->setAlternatingRowColors(true);
    lvRighe->setSelectionMode(QAbstractItemView::NoSelection);
    lvRighe->setStyleSheet(u"QListWidget{border:none;}"_s);
    v->addWidget(lvRighe);
    // The click is signalled even though selection is off. The id travels in UserRole; headers
    // carry 0, which SelezionaRiga rejects.
    connect(lvRighe, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) {
        if (a_item) SelezionaRiga(a_item->data(Qt::UserRole).toInt());
    });
}

TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe::~TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe() = default;

void TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe::AssociaModello(const TPrenotazione* a_po, bool a_puoiMostrareImporti) {
    using F = TPrenotazione_Scheda_StatoPO_ListView_RowVM_Factory;
    if (a_po) {
        // The purchases list is offered beside the totals, under the same commercial heading
        // (its rows carry amounts, so it follows the same permission).
        QList<int32_t> ids = F::Create_RowIds_inFunzioneDiStatoPO(a_po, a_puoiMostrareImporti);
        if (a_puoiMostrareImporti) ids << 13;
        FRighe = F::CreateVMList(*a_po, ids);
    } else {
        // The loop below uses FRighe without a test, so the factory has to return a list even when
        // there is no booking.
        FRighe = F::CreateVMList_inFunzioneDiStatoPO(nullptr, false);
    }
    // Clearing deletes the items together with the widgets set on them, so no pointer to an old
    // row may be kept across this call.
    lvRighe->clear();
    for (const TListView_Row_ViewModel_Base* r : FRighe->ToArray()) {
        auto* item = new QListWidgetItem(lvRighe);
        if (r->IsHeader()) {
            item->setText(r->Text());
            // Leaving out the selectable flag keeps the heading inert in the list; being enabled
            // keeps its text from being drawn greyed out.
            item->setFlags(Qt::ItemIsEnabled);
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            item->setForeground(QColor(0x55, 0x55, 0x55));
            item->setData(Qt::UserRole, 0);
            item->setSizeHint(QSize(10, 34));
            continue;
        }
        const int32_t id = r->UserData_Integer();
        // The arrow is only a drawing: rows 1 and 11 go without it, yet a tap on them is still
        // reported.
        const bool freccia = id != 1 && id != 11;
        item->setData(Qt::UserRole, id);
        item->setSizeHint(QSize(10, 62));
        auto* w = new QWidget;
        // Without this the row's widget would take the mouse events itself, and the list would not
        // signal itemClicked.
        w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(6, 4, 10, 4);
        auto* testi = new QVBoxLayout;
        testi->setSpacing(2);
        auto* t = new QLabel(r->Text(), w);
        t->setStyleSheet(u"color:#4169E1;font-size:12px;"_s);
        auto* d = new QLabel(r->Detail(), w);
        d->setStyleSheet(u"color:#000000;font-size:17px;"_s);
        testi->addWidget(t);
        testi->addWidget(d);
        h->addLayout(testi, 1);
        if (freccia) {
            auto* a = new QLabel(u"›"_s, w);
            a->setStyleSheet(u"color:#9A9A9A;font-size:22px;"_s);
            h->addWidget(a);
        }
        // The list takes ownership of the widget here, which is why it was created without a
        // parent.
        lvRighe->setItemWidget(item, w);
    }
    // A rebuilt list accepts taps at once, even if the host never ended the handling of the
    // previous row.
    FGestioneRigaSelezionataInCorso = false;
    FUltimaRigaSelezionata = -1;
}

// Goes through the same rebuild as a real booking, so the old rows and the pending tap are cleared
// too.
void TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe::DeassociaModello() { AssociaModello(nullptr, false); }

void TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe::GestioneRigaSelezionataTerminato() {
    FGestioneRigaSelezionataInCorso = false;
    FUltimaRigaSelezionata = -1;
}

// Only an id present in the current rows gets through. After a tap on row 5, another tap on 5 or
// on a different row is dropped until GestioneRigaSelezionataTerminato resets both fields.
void TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe::SelezionaRiga(int32_t a_id) {
    if (a_id <= 0 || !FRighe || !FRighe->Find_ByUserData(a_id)) return;
    if (a_id == FUltimaRigaSelezionata || FGestioneRigaSelezionataInCorso) return;
    // Both fields are set before the callback, so a host that ends the handling inside it leaves
    // them reset; setting them afterwards would lock the list.
    FGestioneRigaSelezionataInCorso = true;
    FUltimaRigaSelezionata = a_id;
    if (FOnRigaSelezionata) FOnRigaSelezionata(a_id);
}

// --- manual amounts ---

TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale::TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"SchedaImporti"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#SchedaImporti{background:#DFF3FC;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(u"tbSuperiore"_s);
    toolbar->setAttribute(Qt::WA_StyledBackground, true);
    toolbar->setStyleSheet(u"#tbSuperiore{background:#FFFFFF;}"_s);
    toolbar->setFixedHeight(40);
    auto* tb = new QHBoxLayout(toolbar);
    sbtnSchedaIndietro = new QPushButton(u"‹ "_s + TTraduci::Id(776), toolbar);
    sbtnSchedaIndietro->setFlat(true);
    sbtnSchedaIndietro->setFixedWidth(80);
    auto* titolo = new QLabel(TTraduci::Id(777), toolbar);
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet(u"font-weight:bold;font-size:15px;"_s);
    btnChiudiView_Annulla = new QPushButton(u"Annulla"_s, toolbar);
    btnChiudiView_Annulla->setToolTip(u"Annulla"_s);
    btnChiudiView_Annulla->setFlat(true);
    tb->addWidget(sbtnSchedaIndietro);
    tb->addWidget(titolo, 1);
    tb->addWidget(btnChiudiView_Annulla);
    v->addWidget(toolbar);

    auto* contenuto = new QWidget(this);
    auto* f = new QFormLayout(contenuto);
    f->setLabelAlignment(Qt::AlignRight);
    f->setContentsMargins(20, 20, 20, 20);
    edtTotale = new QLineEdit(contenuto);
    edtTotalePagato = new QLineEdit(contenuto);
    edtTotaleResiduo = new QLineEdit(contenuto);
    for (QLineEdit* e : {edtTotale, edtTotalePagato, edtTotaleResiduo}) {
        e->setAlignment(Qt::AlignCenter);
        e->setMinimumWidth(160);
    }
    f->addRow(TTraduci::Id(778), edtTotale);
    f->addRow(TTraduci::Id(779), edtTotalePagato);
    f->addRow(TTraduci::Id(780), edtTotaleResiduo);
    auto* riga = new QHBoxLayout;
    switchPagato = new QCheckBox(contenuto);
    txtPagatoSi = new QLabel(TTraduci::Id(781), contenuto);
    txtPagatoSi->setStyleSheet(u"color:#11B105;font-weight:bold;"_s);
    txtPagatoNo = new QLabel(TTraduci::Id(782), contenuto);
    txtPagatoNo->setStyleSheet(u"color:#FFA500;font-weight:bold;"_s);
    // Neither until the booking's values are loaded: then only the one that applies.
    txtPagatoSi->hide();
    txtPagatoNo->hide();
    riga->addWidget(switchPagato);
    riga->addWidget(txtPagatoSi);
    riga->addWidget(txtPagatoNo);
    riga->addStretch(1);
    f->addRow(QString(), riga);
    // A sheet of the card's width, centred: on a desk screen the edits do not run across it.
    contenuto->setMaximumWidth(460);
    v->addWidget(contenuto, 0, Qt::AlignHCenter);
    v->addStretch(1);

    // Shared by the three amount fields: a_fn is the model method that takes the typed text, and
    // Mostra then rewrites the other fields from the model. The counter goes to 1 here and 2
    // inside Mostra, then back to 0, so signals raised by the refresh do not reach the model as
    // edits.
    const auto modifica = [this](void (TSchedaImportiManuale_Modello::*a_fn)(const QString&), QLineEdit* a_edit) {
        if (FUIDisableCount > 0) return;
        ++FUIDisableCount;
        (FModello.*a_fn)(a_edit->text());
        Mostra(a_edit);
        --FUIDisableCount;
    };
    // textEdited is emitted for the operator's typing and not for setText, so the refresh does not
    // come back through these connections.
    connect(edtTotale, &QLineEdit::textEdited, this, [this, modifica] { modifica(&TSchedaImportiManuale_Modello::ModificaTotale, edtTotale); });
    connect(edtTotalePagato, &QLineEdit::textEdited, this,
            [this, modifica] { modifica(&TSchedaImportiManuale_Modello::ModificaPagato, edtTotalePagato); });
    connect(edtTotaleResiduo, &QLineEdit::textEdited, this,
            [this, modifica] { modifica(&TSchedaImportiManuale_Modello::ModificaResiduo, edtTotaleResiduo); });
    // toggled is emitted for setChecked as well, so the counter is what tells the operator's tap
    // from the refresh in Mostra.
    connect(switchPagato, &QCheckBox::toggled, this, [this](bool a_si) {
        if (FUIDisableCount > 0) return;
        FModello.ImpostaPagato(a_si);
        txtPagatoSi->setVisible(a_si);
        txtPagatoNo->setVisible(!a_si);
    });
    // Both buttons wait 30 ms, so the click has been fully handled before the sheet starts to
    // close.
    connect(sbtnSchedaIndietro, &QPushButton::clicked, this, [this] { TTimerOneShot::Start(30, this, [this] { Chiudi(true); }); });
    connect(btnChiudiView_Annulla, &QPushButton::clicked, this, [this] { TTimerOneShot::Start(30, this, [this] { Chiudi(false); }); });
}

TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale::~TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale() = default;

// Only hands the booking over; the values are read later. It must be called before the sheet is
// used again, because a finished close leaves FChiusuraInCorso set and Chiudi would return at
// once.
void TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale::ImpostaModello(TPrenotazione* a_po) {
    FModello.ImpostaModello(a_po);
    FChiusuraInCorso = false;
}

void TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale::AnimazioneDiAperturaTerminata() {
    // Loading comes first, since Mostra takes every text and the flag from the model.
    FModello.CaricaValori();
    Mostra();
}

// Writes the model's state to the controls, all of them when a_inDigitazione is null. Rewriting
// the field in use would move the cursor and could reformat a half-typed amount.
void TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale::Mostra(QLineEdit* a_inDigitazione) {
    // A counter and not a flag, because modifica has already raised it when it calls this; a flag
    // cleared at the end here would lift the caller's guard too early.
    ++FUIDisableCount;
    // The field being typed in keeps the operator's text.
    if (a_inDigitazione != edtTotale) edtTotale->setText(FModello.TestoTotale());
    if (a_inDigitazione != edtTotalePagato) edtTotalePagato->setText(FModello.TestoPagato());
    if (a_inDigitazione != edtTotaleResiduo) edtTotaleResiduo->setText(FModello.TestoResiduo());
    switchPagato->setChecked(FModello.Pagato());
    txtPagatoSi->setVisible(FModello.Pagato());
    txtPagatoNo->setVisible(!FModello.Pagato());
    --FUIDisableCount;
}

void TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale::Chiudi(bool a_salva) {
    if (FChiusuraInCorso) return;
    // Stays false when the operator cancels, as Salva is not called; otherwise Salva sets it for
    // the host.
    bool modificato = false;
    if (a_salva) {
        const QStringList errori = FModello.Verifica();
        if (!errori.isEmpty()) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(errori.join(u'\n'));
            // Both early returns come before FChiusuraInCorso is set, so the operator can correct
            // the amounts and try again, or cancel.
            return;
        }
        if (!FModello.Salva(modificato)) return;
    }
    // From here a second tap on either button does nothing, so FOnClose is called once per close.
    // modificato is captured by value because it is a local that is gone when the timer fires.
    FChiusuraInCorso = true;
    TTimerOneShot::Start(40, this, [this, modificato] {
        if (FOnClose) FOnClose(modificato);
    });
}
