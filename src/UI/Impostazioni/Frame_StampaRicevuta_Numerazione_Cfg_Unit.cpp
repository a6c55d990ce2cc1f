/*
 * Lets the user edit the prefix, next number and suffix of numbered receipts, and does the
 * repository reading and writing on pool tasks so the window stays responsive. Load drops the
 * numbering held so far, disables the edits and refills them when the read comes back. Save checks
 * the number on the main thread, then writes a clone of the numbering that Load obtained, so it
 * needs a successful Load first. The busy flag is shared by both paths: it greys the frame and
 * makes Save refuse. A generation counter lets the result of an outdated read be recognised and
 * dropped.
 */
#include "UI/Impostazioni/Frame_StampaRicevuta_Numerazione_Cfg_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TEdit_StyleHelper_Unit.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StampaRicevuta_Numerazione_Cfg_Unit_detail {
// Adds one captioned edit to the row and returns it. The stretches 1, 2 and 1 passed by the
// constructor give the number box about half of the row's width and the two text boxes about a
// quarter each.
QLineEdit* Casella(QWidget* a_parent, QHBoxLayout* a_riga, const QString& a_nome, const QString& a_didascalia,
                   int a_max, int a_stretch) {
    auto* col = new QVBoxLayout();
    auto* t = new QLabel(a_didascalia, a_parent);
    t->setStyleSheet(u"color: #6E6E6E;"_s);
    col->addWidget(t);
    auto* e = new QLineEdit(a_parent);
    e->setObjectName(a_nome);
    e->setMaxLength(a_max);
    e->setMinimumHeight(34);
    col->addWidget(e);
    a_riga->addLayout(col, a_stretch);
    return e;
}
}  // namespace Frame_StampaRicevuta_Numerazione_Cfg_Unit_detail

TFrame_StampaRicevuta_Numerazione_Cfg::TFrame_StampaRicevuta_Numerazione_Cfg(QWidget* a_owner) : QWidget(a_owner) {
    namespace D = Frame_StampaRicevuta_Numerazione_Cfg_Unit_detail;
    setObjectName(u"Frame_StampaRicevuta_Numerazione_Cfg"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(20, 14, 20, 14);
    l->setSpacing(14);
    FInfo = new QLabel(this);
    FInfo->setObjectName(u"txtInformation"_s);
    FInfo->setWordWrap(true);
    FInfo->setText(
        u"Le ricevute possono essere stampate con numerazione o senza.\n\n"
        u"Il \"prossimo numero\" è il numero progressivo che viene stampato e incrementato.\n"
        u"Il \"prefisso\" e il \"suffisso\" sono dei testi opzionali che vengono stampati prima e dopo il numero progressivo.\n\n"
        u"Per impostare il nuovo numero:\n  - Digita il numero nella casella \"Prossimo numero\";\n  - Premi il pulsante [Salva]."_s);
    QVBoxLayout* card = nullptr;
    l->addWidget(TImpostazioni_Ui::Card(this, u"La prossima ricevuta è la numero"_s, card));
    auto* riga = new QHBoxLayout();
    FPrefisso = D::Casella(this, riga, u"edtPrefisso"_s, u"Prefisso"_s, 6, 1);
    FNext = D::Casella(this, riga, u"edtNextNumber"_s, u"Prossimo numero"_s, 12, 2);
    // The validator stops letters, signs and spaces while typing, but accepts an empty box and up
    // to 12 digits, more than an int32_t can hold; Save therefore still has to check the value.
    FNext->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), FNext));
    FSuffix = D::Casella(this, riga, u"edtSuffix"_s, u"Suffisso"_s, 6, 1);
    // Until here the row belongs to no widget. Joining the card's layout makes Qt reparent the
    // labels and edits from the frame to the card.
    card->addLayout(riga);
    l->addWidget(FInfo);
    l->addStretch(1);
}

TFrame_StampaRicevuta_Numerazione_Cfg::~TFrame_StampaRicevuta_Numerazione_Cfg() = default;

// Once detached, the frame is no longer deleted by its former parent, so its deletion is up to the
// caller.
void TFrame_StampaRicevuta_Numerazione_Cfg::PrimaDiChiamareFree() { setParent(nullptr); }

void TFrame_StampaRicevuta_Numerazione_Cfg::ImpostaOccupato(bool a_occupato) {
    FOccupato = a_occupato;
    for (QLineEdit* e : {FPrefisso, FNext, FSuffix}) e->setEnabled(!a_occupato);
    TKitControlHelper::ImpostaOpacita(this, a_occupato ? 0.5 : 1.0);
}

void TFrame_StampaRicevuta_Numerazione_Cfg::Load() {
    for (QLineEdit* e : {FPrefisso, FNext, FSuffix}) TEdit_StyleHelper::SetStyle(e, TEdit_StyleInfoKind::esik_GreenEmerald);
    // Dropping the old numbering before the read starts means that a failed read leaves nothing
    // behind that Save could build on.
    FCfgNum.reset();
    ImpostaOccupato(true);
    const int32_t gen = ++FGenerazione;
    // The task fills this holder and the completion empties it. It is shared because std::function
    // needs copyable captures, which a unique_ptr is not.
    auto letto = std::make_shared<std::unique_ptr<TStampaRicevuta_Numerazione>>();
    Impostazioni_EseguiSuTask(
        this,
        [letto](QString&) {
            auto repo = TClientSideRepositoryFactory().CreateClientSideRepository()->GetTicketNumberingRepository();
            if (repo) *letto = repo->Read();
            return bool(*letto);
        },
        [this, gen, letto](bool, const QString&) {
            // With two Loads in a row the first carries 1 while the counter stands at 2, so its
            // result is dropped here. It returns before touching the busy state, which belongs to
            // the newer call.
            if (gen != FGenerazione) return;
            ImpostaOccupato(false);
            FCfgNum = std::move(*letto);
            // A missing repository, a null read and an exception in the task all end here with a
            // null pointer, which is why the outcome arguments are ignored. The edits are enabled
            // again, but Save keeps refusing until a Load succeeds.
            if (!FCfgNum) {
                TImpostazioni_Ui::Messaggio(u"Errore: Non è possibile contattare il server."_s);
                return;
            }
            FPrefisso->setText(FCfgNum->Prefisso);
            FNext->setText(QString::number(FCfgNum->ProssimoNumero));
            FSuffix->setText(FCfgNum->Suffisso);
            // Visibility and enabling are tested when the timer fires, as the page may have been
            // hidden or a new task started in the meantime. The cursor goes after the last digit
            // with nothing selected, so typing appends instead of replacing the number.
            TTimerOneShot::Start(60, this, [this] {
                if (!FNext->isVisible() || !FNext->isEnabled()) return;
                FNext->setFocus();
                FNext->deselect();
                FNext->setCursorPosition(int(FNext->text().size()));
            });
        });
}

bool TFrame_StampaRicevuta_Numerazione_Cfg::Save(QString& a_message, std::function<void(bool, const QString&)> a_fine) {
    a_message.clear();
    for (QLineEdit* e : {FPrefisso, FNext, FSuffix}) e->clearFocus();
    bool ok = false;
    // An empty box fails the conversion, and so does 999999999999, which passes the validator but
    // exceeds 2147483647. A 0 converts and is caught by the next check.
    const int32_t numero = FNext->text().toInt(&ok, 10);
    if (!ok) {
        a_message = u"Controllare \"Prossimo numero\"."_s;
        return false;
    }
    if (numero <= 0) {
        a_message = u"\"Prossimo numero\" deve essere un valore intero maggiore di 0."_s;
        return false;
    }
    // The numbering hands out no number after its last one.
    if (numero > TStampaRicevuta_Numerazione::kUltimoNumero) {
        a_message = u"\"Prossimo numero\" non può superare %1."_s.arg(TStampaRicevuta_Numerazione::kUltimoNumero);
        return false;
    }
    // Without a numbering read there is nothing to write over: the server's or the file's state
    // is unknown.
    if (!FCfgNum || FOccupato) {
        a_message = u"Errore: Non è possibile contattare il server."_s;
        return false;
    }
    // The task works on its own clone, so it never touches FCfgNum from another thread. Cloning
    // also carries along whatever the numbering holds besides the three edited values, and a
    // refused write leaves FCfgNum as it was read.
    auto daScrivere = std::shared_ptr<TStampaRicevuta_Numerazione>(FCfgNum->DeepClone());
    daScrivere->Prefisso = FPrefisso->text();
    daScrivere->ProssimoNumero = numero;
    daScrivere->Suffisso = FSuffix->text();
    ImpostaOccupato(true);
    ++FGenerazione;
    Impostazioni_EseguiSuTask(
        this,
        [daScrivere](QString& a_msg) {
            auto repo = TClientSideRepositoryFactory().CreateClientSideRepository()->GetTicketNumberingRepository();
            // A number already handed out is refused by the repository, whoever sets it: it
            // knows the last number handed out at the moment of the write.
            if (!repo || !repo->Write_WithReason(daScrivere.get(), a_msg)) {
                // A reason given by the repository is kept; the general text only fills in when
                // there is none.
                if (a_msg.isEmpty()) a_msg = u"Errore: Salvataggio non riuscito."_s;
                return false;
            }
            return true;
        },
        [this, daScrivere, fine = std::move(a_fine)](bool a_ok, const QString& a_msg) {
            ImpostaOccupato(false);
            if (a_ok) FCfgNum->DeepCopy(daScrivere.get());
            if (fine) fine(a_ok, a_msg);
        });
    return true;
}
