/*
 * Fills a list with the project's packages under beach headers and turns a tap into a package id.
 * The fill runs when the opening animation ends; it numbers the package rows with tags and keeps a
 * table from tag to id. A tap goes from row to tag to id, stores the id in a static string shared
 * by all instances, and starts a delayed close. Cancelling takes the same close with an empty id.
 * A single flag lets one close through per showing and is lowered when the next entrance is
 * prepared.
 */
#include "UI/Catalogo/Frame_SelezionaUnPacchetto_Unit.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaUnPacchetto_Unit_detail {
// Shared by all instances of the picker: a fill in any of them empties the pick left by another.
QString& Selezionato() {
    static QString s;
    return s;
}
}  // namespace Frame_SelezionaUnPacchetto_Unit_detail

using namespace Frame_SelezionaUnPacchetto_Unit_detail;

TFrame_SelezionaUnPacchetto::TFrame_SelezionaUnPacchetto(QWidget* a_owner)
    : QWidget(a_owner), FViewUID(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"Frame_SelezionaUnPacchetto"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    Rectangle1 = new TKitToolbar(this, 44);
    Rectangle1->setObjectName(u"Rectangle1"_s);
    Rectangle1->Titolo()->setText(TTraduci::Id(367));
    Rectangle1->SetTitoloGrassetto();
    sbtnToolbarCancel = Rectangle1->CreaPulsante(u"sbtnToolbarCancel"_s, TKitStyle::kDodgerBlue);
    sbtnToolbarCancel->setText(u"Annulla"_s);
    Rectangle1->SetPulsanteDestro(sbtnToolbarCancel);
    lay->addWidget(Rectangle1);
    lv = new QListWidget(this);
    lv->setObjectName(u"lv"_s);
    lay->addWidget(lv, 1);
    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_i) { Scegli(lv->row(a_i)); });
    connect(sbtnToolbarCancel, &QToolButton::clicked, this, [this] { Annulla(); });
}

TFrame_SelezionaUnPacchetto::~TFrame_SelezionaUnPacchetto() = default;

void TFrame_SelezionaUnPacchetto::SetToolbarTitle(const QString& a_titolo) { Rectangle1->Titolo()->setText(a_titolo); }
QString TFrame_SelezionaUnPacchetto::TitoloToolbar() const { return Rectangle1->Titolo()->text(); }

void TFrame_SelezionaUnPacchetto::SetIgnoraPacchetto(const QString& a_pacchettoId) { FPacchettoId_ignora = a_pacchettoId; }

QString TFrame_SelezionaUnPacchetto::PacchettoId_Selezionato() { return Selezionato(); }

// Removes only the rows; the tag table and the last pick stay, so the pick can still be read after
// the view has closed.
void TFrame_SelezionaUnPacchetto::Clear() { lv->clear(); }

void TFrame_SelezionaUnPacchetto::Riempi() {
    // The old pick goes before the new list appears, so cancelling after this point leaves it
    // empty.
    Selezionato().clear();
    FDict_RowTag_PacchettoId.clear();
    lv->setUpdatesEnabled(false);
    lv->clear();
    const TCalvexa& root = TCalvexa::Instance();
    const TElencoDi_Pacchetto* pacchetti = root.Pacchetti();
    const TTopologia* topologia = root.GetTopologia();
    const TElencoDi_Spiaggia* spiagge = topologia ? topologia->Spiagge() : nullptr;
    bool primaRiga = true;
    QString ultimaSpiaggia;
    if (pacchetti) {
        // The headers depend on this order, since a header is added only when the beach name
        // changes. Packages A/p1, A/p2, B/p3 give five rows with tags 0, 1, 2, 0, 3. Beaches whose
        // packages are all skipped get no header.
        for (const TPacchetto* p :
             pacchetti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto)) {
            // A deleted package is no longer there to pick.
            if (!p || p->IsDeleted() || p->PacchettoId() == FPacchettoId_ignora) continue;
            const TSpiaggia* s = spiagge ? spiagge->Find(p->SpiaggiaId()) : nullptr;
            const QString nomeSpiaggia = s ? s->Nome : u"Non trovato"_s;
            // primaRiga is needed for a first beach with an empty name, which would equal the
            // initial ultimaSpiaggia and lose its header.
            if (primaRiga || nomeSpiaggia != ultimaSpiaggia) {
                auto* header = new QListWidgetItem(nomeSpiaggia, lv);
                // Enabled but not selectable. A header can still be clicked; its tag 0 is what
                // makes Scegli ignore it.
                header->setFlags(Qt::ItemIsEnabled);
                header->setData(kTagRole, 0);
                header->setSizeHint(QSize(0, 28));
                QFont f = header->font();
                f.setBold(true);
                header->setFont(f);
                header->setBackground(TKitStyle::Colore(TKitStyle::kGainsboro));
                ultimaSpiaggia = nomeSpiaggia;
                primaRiga = false;
            }
            // Tags start at 1 and grow with the table, which keeps 0 free for headers; skipped
            // packages use up no number.
            const int32_t tag = int32_t(FDict_RowTag_PacchettoId.size()) + 1;
            auto* item = new QListWidgetItem(p->Nome(), lv);
            item->setData(kTagRole, tag);
            item->setSizeHint(QSize(0, 40));
            FDict_RowTag_PacchettoId.insert(tag, p->PacchettoId());
        }
    }
    lv->setUpdatesEnabled(true);
}

void TFrame_SelezionaUnPacchetto::Scegli(int a_row) {
    // A row outside the list gives null here and is ignored, as is a tap while a close is pending.
    const QListWidgetItem* item = lv->item(a_row);
    if (!item || FChiusuraInCorso) return;
    const int32_t tag = item->data(kTagRole).toInt();
    if (tag <= 0) return;
    const auto it = FDict_RowTag_PacchettoId.constFind(tag);
    if (it == FDict_RowTag_PacchettoId.constEnd()) return;
    // Stored at once, before the delay, so the static getter already gives the new id when the
    // close message and the callback go out.
    Selezionato() = it.value();
    Chiudi(it.value(), true);
}

void TFrame_SelezionaUnPacchetto::Annulla() {
    if (FChiusuraInCorso) return;
    Chiudi(QString(), false);
}

void TFrame_SelezionaUnPacchetto::Chiudi(const QString& a_pacchettoId, bool a_scelto) {
    FChiusuraInCorso = true;
    // Id and outcome are captured by value, because they must outlive the caller during the delay.
    // The callback comes last, so nothing here touches the view after the opener's code has run.
    TTimerOneShot::Start(80, this, [this, a_pacchettoId, a_scelto] {
        (void)TUIExceptionGuard::Esegui(u"Seleziona pacchetto"_s, [&] {
            Clear();
            SendViewCloseMessage(FViewUID, a_scelto);
            if (FOnCloseProc) FOnCloseProc(a_pacchettoId);
        });
    });
}

// A close still waiting on its timer then finds no callback to call. Detaching from the parent
// means the parent's destruction no longer deletes this view; whoever releases it must do so.
void TFrame_SelezionaUnPacchetto::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FDict_RowTag_PacchettoId.clear();
    setParent(nullptr);
}
