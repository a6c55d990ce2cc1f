/*
 * Shows the agreements in a list with a remove button below, and turns a tap on either into one
 * delayed call of FOnCloseProc. RiempiElenco gives each row a numeric tag and files the agreement
 * id under it; lvItemClick goes back from the tag to the id. Both kinds of choice meet in Riporta,
 * which sets a flag that blocks further choices. Prepare clears that flag and refills the list, so
 * it has to run before each showing.
 */
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_PopupConvenzione_Unit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr uint32_t kPopupConvenzione_Scaduta = 0xFFFF4500;
}

TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione(
    QWidget* AOwner)
    : QWidget(AOwner) {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    lyContenitoreElenco = new QWidget(this);
    auto* lyEl = new QVBoxLayout(lyContenitoreElenco);
    lyEl->setContentsMargins(0, 0, 0, 0);
    lv = new TQBX_ListView(lyContenitoreElenco);
    lv->SetItemHeight(48);
    lyEl->addWidget(lv);
    // The stretch of 1 gives the list all the spare height, while the bar below keeps its own.
    main->addWidget(lyContenitoreElenco, 1);

    rInferiore = new QWidget(this);
    auto* lyInf = new QVBoxLayout(rInferiore);
    lyInf->setContentsMargins(8, 0, 8, 6);
    lyInf->setSpacing(6);
    auto* linea = new QFrame(rInferiore);
    linea->setFrameShape(QFrame::HLine);
    linea->setStyleSheet(u"color: #D0D5DD;"_s);
    lyInf->addWidget(linea);
    sbtnRimuoviConvenzione = new QPushButton(rInferiore);
    sbtnRimuoviConvenzione->setFlat(true);
    sbtnRimuoviConvenzione->setMinimumHeight(36);
    sbtnRimuoviConvenzione->setStyleSheet(u"color: #D92D20; font-weight: bold;"_s);
    lyInf->addWidget(sbtnRimuoviConvenzione);
    main->addWidget(rInferiore);
    // Stays hidden until Prepare is given an agreement id that is not empty.
    rInferiore->setVisible(false);

    // Qt does not support exceptions that leave a slot, so the handler runs inside the guard.
    QObject::connect(lv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        (void)TUIExceptionGuard::Esegui(u"PopupConvenzione"_s, [&] { lvItemClick(a_item); });
    });
    QObject::connect(sbtnRimuoviConvenzione, &QPushButton::clicked, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"PopupConvenzione"_s, [&] { sbtnRimuoviConvenzioneClick(); });
    });
    Traduci();
}

TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::~TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione() {
    FOnCloseProc = nullptr;
}

void TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::Traduci() {
    sbtnRimuoviConvenzione->setText(TTraduci::Id(1310));
}

void TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::Prepare(const QString& a_convenzioneId) {
    // Accepts choices again. Without this, a pop-up shown a second time would ignore every tap
    // after its first choice.
    FOnCloseProc_TimerExecuting = false;
    FPrepare_ConvenzioneId = a_convenzioneId;
    rInferiore->setVisible(!a_convenzioneId.isEmpty());
    Traduci();
    RiempiElenco();
}

// Empties the rows and the remembered id but leaves the choice flag as it is, so Prepare is still
// needed before the next showing.
void TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::Clear() {
    lv->Items()->Clear();
    FDict_RowTag_ConvenzioneId.clear();
    FPrepare_ConvenzioneId.clear();
    rInferiore->setVisible(false);
}

void TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::RiempiElenco() {
    // Must be emptied before the fill, because the tags are worked out from its size.
    FDict_RowTag_ConvenzioneId.clear();
    lv->BeginUpdate();
    lv->Items()->Clear();
    // Without a collection the list just ends up empty, and BeginUpdate is still matched by the
    // EndUpdate below.
    if (const TConvenzioni* elenco = TCalvexa::Instance().Convenzioni()) {
        for (TConvenzione* c : elenco->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO)) {
            // The size is read before the insert, so the first agreement gets tag 1 and the third
            // gets 3. No row gets 0, which lets lvItemClick reject tags of 0 or less.
            const int32_t tag = int32_t(FDict_RowTag_ConvenzioneId.size()) + 1;
            FDict_RowTag_ConvenzioneId.insert(tag, c->GetModelId());
            TQBX_ListViewItem* item = lv->Items()->Add();
            item->BeginUpdate();
            item->SetTag(tag);
            item->SetText(c->Nome());
            item->SetDetail(POS_Calcoli_Helper::Percentuale_ToDisplayTextCompatto(c->Perc()));
            if (c->DeterminaStatoTemporale() == TConvenzioneStatoTemporale_Enum::cstScaduta)
                item->TextObject().Color = kPopupConvenzione_Scaduta;
            item->EndUpdate();
        }
    }
    lv->EndUpdate();
}

void TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::lvItemClick(TQBX_ListViewItem* a_item) {
    if (FOnCloseProc_TimerExecuting || !a_item || a_item->IsHeaderOrFooter()) return;
    const int64_t tag = a_item->Tag();
    if (tag <= 0) return;
    // A tag that is not in the map is ignored rather than reported with an empty id.
    const auto it = FDict_RowTag_ConvenzioneId.constFind(int32_t(tag));
    if (it == FDict_RowTag_ConvenzioneId.constEnd()) return;
    Riporta(TSelezionaConvenzioneModalResult::scmr_Selected, it.value());
}

void TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::sbtnRimuoviConvenzioneClick() {
    // The empty id goes with scmr_Deselect; the host tells the two cases apart by the result
    // value.
    Riporta(TSelezionaConvenzioneModalResult::scmr_Deselect, QString());
}

void TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::Riporta(TSelezionaConvenzioneModalResult a_result,
                                                                  const QString& a_id) {
    // lvItemClick has checked this already, but the remove button relies on this test: a second
    // tap within the 80 ms ends here.
    if (FOnCloseProc_TimerExecuting) return;
    // Stays set until the next Prepare: one choice per showing.
    FOnCloseProc_TimerExecuting = true;
    // The id is captured by value: from a row tap it refers into FDict_RowTag_ConvenzioneId, which
    // may be cleared before the timer fires.
    TTimerOneShot::Start(80, this, [this, a_result, a_id] {
        // Looked up when the timer fires, not at the tap, so clearing the procedure in the
        // meantime cancels the report.
        if (!FOnCloseProc) return;
        // The copy keeps the function alive even if the host clears or replaces FOnCloseProc from
        // inside the call.
        const auto proc = FOnCloseProc;
        (void)TUIExceptionGuard::Esegui(u"PopupConvenzione"_s, [&] { proc(a_result, a_id); });
    });
}

// Silences a report still waiting on its timer, then takes the widget out of its Qt parent. From
// then on the parent no longer deletes it, so the caller has to.
void TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FDict_RowTag_ConvenzioneId.clear();
    setParent(nullptr);
}
