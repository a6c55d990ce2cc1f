/*
 * Builds a page of two stacked panels and routes taps from the lower one to the upper one. A
 * tapped tile arrives through the wrap list's callback with a resource id, which becomes a new
 * selected row unless such a row exists. The selected rows are the one record of what has been
 * chosen: count, ordered list and proposed name are read from them on demand. A hint label shares
 * the upper panel with those rows, and one of the two is hidden while the other shows. Prepara
 * must run before use, because it loads the tiles and puts up the hint.
 */
#include "UI/Catalogo/Frame_SelezionaUnaRisorsaDaGriglia_Unit.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "UI/Catalogo/Frame_Calvexa_Risorse_LV_Unit.h"
#include "UI/Catalogo/Frame_WrapList_Risorse_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaUnaRisorsaDaGriglia_Unit_detail {

// Keeps the hint box over the package's list.
class TSopra final : public QObject {
public:
    // The filter is a child of the widget it watches, so Qt deletes it together with that widget
    // and the caller keeps no pointer to it.
    TSopra(QWidget* a_base, QWidget* a_sopra) : QObject(a_base), FSopra(a_sopra) { a_base->installEventFilter(this); }
    bool eventFilter(QObject* a_o, QEvent* a_e) override {
        // The 12 pixel inset equals the margins of the panel's layout, so the label covers the
        // area of the list. A 400 by 300 panel gives the label position 12,12 and size 376 by 276.
        if (a_e->type() == QEvent::Resize) FSopra->setGeometry(static_cast<QWidget*>(a_o)->rect().adjusted(12, 12, -12, -12));
        // False lets the resize go on to the panel, whose own layout needs it.
        return false;
    }

private:
    QWidget* FSopra;
};

}  // namespace Frame_SelezionaUnaRisorsaDaGriglia_Unit_detail

TFrame_SelezionaUnaRisorsaDaGriglia::TFrame_SelezionaUnaRisorsaDaGriglia(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_SelezionaUnaRisorsaDaGriglia"_s);
    FEmptyText = u"1) Tocca una risorsa in basso per aggiungere qui.\n\n2) Tocca qui per il menu Quantità e Posizione."_s;
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    rPacchetto = new QWidget(this);
    rPacchetto->setObjectName(u"rPacchetto"_s);
    rPacchetto->setAttribute(Qt::WA_StyledBackground, true);
    rPacchetto->setStyleSheet(u"#rPacchetto { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #43A047, stop:1 #1B5E20); }"_s);
    auto* pl = new QVBoxLayout(rPacchetto);
    pl->setContentsMargins(12, 12, 12, 12);
    FView_SelectedResources = new TFrame_Calvexa_Risorse_LV(rPacchetto);
    pl->addWidget(FView_SelectedResources);
    // The label is left out of the layout on purpose: inside it, label and list would share the
    // height instead of overlapping. TSopra sets its geometry.
    lblTestoVuoto = new QLabel(rPacchetto);
    lblTestoVuoto->setObjectName(u"lblTestoVuoto"_s);
    lblTestoVuoto->setWordWrap(true);
    lblTestoVuoto->setAlignment(Qt::AlignCenter);
    lblTestoVuoto->setStyleSheet(u"background: rgba(255, 255, 255, 90); color: white; font-size: 16px; border-radius: 8px; padding: 12px;"_s);
    new Frame_SelezionaUnaRisorsaDaGriglia_Unit_detail::TSopra(rPacchetto, lblTestoVuoto);
    lay->addWidget(rPacchetto, 1);
    lblRisorseDisponibili = new QLabel(u"Risorse disponibili"_s, this);
    lblRisorseDisponibili->setObjectName(u"lblRisorseDisponibili"_s);
    lblRisorseDisponibili->setStyleSheet(u"background: #06326F; color: white; font-size: 15px; font-weight: bold; padding: 6px 20px;"_s);
    lay->addWidget(lblRisorseDisponibili);
    auto* rDisponibili = new QWidget(this);
    rDisponibili->setObjectName(u"rDisponibili"_s);
    rDisponibili->setAttribute(Qt::WA_StyledBackground, true);
    rDisponibili->setStyleSheet(u"#rDisponibili { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1E88E5, stop:1 #0D47A1); }"_s);
    auto* dl = new QVBoxLayout(rDisponibili);
    dl->setContentsMargins(0, 0, 0, 0);
    FView_WrapList_Risorse = new TFrame_WrapList_Risorse(rDisponibili);
    FView_WrapList_Risorse->SetIncludiPacchetti(false, QString(), false);
    FView_WrapList_Risorse->FOnItemClickProc = [this](const QString& a_id) { RisorsaDisponibileToccata(a_id); };
    dl->addWidget(FView_WrapList_Risorse);
    lay->addWidget(rDisponibili, 1);
}

// The children still exist here, because QWidget deletes them after this body has run.
TFrame_SelezionaUnaRisorsaDaGriglia::~TFrame_SelezionaUnaRisorsaDaGriglia() { PrimaDiChiamareFree(); }

void TFrame_SelezionaUnaRisorsaDaGriglia::Prepara() {
    FView_SelectedResources->Clear();
    MostraTestoVuoto(FEmptyText);
    FView_WrapList_Risorse->Prepare();
}

// Empties both lists but leaves the hint as it was; Prepara is what brings it back.
void TFrame_SelezionaUnaRisorsaDaGriglia::Clear() {
    FView_SelectedResources->Clear();
    FView_WrapList_Risorse->Clear();
}

void TFrame_SelezionaUnaRisorsaDaGriglia::Clear_RisorseDisponibili() { FView_WrapList_Risorse->Clear(); }
void TFrame_SelezionaUnaRisorsaDaGriglia::Prepare_RisorseDisponibili() { FView_WrapList_Risorse->Prepare(); }
int TFrame_SelezionaUnaRisorsaDaGriglia::Count() const { return FView_SelectedResources->GetCount(); }

QList<TPacchetto_Risorsa*> TFrame_SelezionaUnaRisorsaDaGriglia::GetRisorseOrdinate() {
    return FView_SelectedResources->GetModel_SortedByOrdinalPosition();
}

QString TFrame_SelezionaUnaRisorsaDaGriglia::CreaNomeDaRisorseNellaUI() {
    const TRisorse* risorse = TCalvexa::Instance().Risorse();
    QString out;
    for (const TPacchetto_Risorsa* row : GetRisorseOrdinate()) {
        const TRisorsa* r = risorse ? risorse->Find(row->RisorsaId()) : nullptr;
        if (row->Qta() <= 0 || !r) continue;
        // The separator is added after the skip test, so a row that is left out leaves no stray
        // plus sign. Quantities 1, 0 and 3 give two parts and one separator.
        if (!out.isEmpty()) out += u" + "_s;
        out += row->Qta() == 1 ? r->Nome() : Format(u"%d %s"_s, {row->Qta(), r->NomePlurale().isEmpty() ? r->Nome() : r->NomePlurale()});
    }
    return out;
}

void TFrame_SelezionaUnaRisorsaDaGriglia::RisorsaDisponibileToccata(const QString& a_risorsaId) {
    if (a_risorsaId.isEmpty()) return;
    // A true result ends the tap here, so one resource does not get a second row.
    if (FView_SelectedResources->SelectedResources_ScrollTo_ResourceId(a_risorsaId)) return;
    NascondiTestoVuoto();
    FView_SelectedResources->SelectedResources_AddRow_Select(a_risorsaId);
}

// isHidden reads the label's own flag, so the answer holds even while the page itself is not on
// screen; isVisible would then be false.
bool TFrame_SelezionaUnaRisorsaDaGriglia::TestoVuotoVisibile() const { return !lblTestoVuoto->isHidden(); }

void TFrame_SelezionaUnaRisorsaDaGriglia::MostraTestoVuoto(const QString& a_testo) {
    FView_SelectedResources->hide();
    lblTestoVuoto->setText(a_testo);
    lblTestoVuoto->show();
    lblTestoVuoto->raise();
}

void TFrame_SelezionaUnaRisorsaDaGriglia::NascondiTestoVuoto() {
    FView_SelectedResources->show();
    lblTestoVuoto->hide();
    lblTestoVuoto->lower();
}

void TFrame_SelezionaUnaRisorsaDaGriglia::PrimaDiChiamareFree() {
    // The owner may call this before deleting the frame, and the destructor calls it again; the
    // flag makes the second call do nothing.
    if (FLiberato) return;
    FLiberato = true;
    if (FView_SelectedResources) FView_SelectedResources->PrimaDiChiamareFree();
    if (FView_WrapList_Risorse) FView_WrapList_Risorse->PrimaDiChiamareFree();
}
