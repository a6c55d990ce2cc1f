/*
 * Builds six rows of name and amount and makes four of them tappable. Each tappable row gets a
 * controller whose OnClick passes the row's id to Tocca, which hands it to the host's procedure.
 * WriteValues only formats the figures it is given and computes none. PrimaDiChiamareFree drops
 * the host's procedure and the controllers, and the destructor runs it again.
 */
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Totali_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <atomic>

#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Prenotazione_Aggiungi_Totali_Unit_detail {
namespace {

// Makes the object names unique across frames: the first ends in 1, the second in 2.
std::atomic<int> g_FrameTotali_Contatore{0};

QString Totali_Soldi(const Currency& a_v) { return Format(u"%m"_s, {a_v}); }

// One line of the box: the name on the left, the amount on the right.
TKitRettangoloArrotondato* Totali_Riga(QWidget* a_parent, QVBoxLayout* a_colonna, const QString& a_nome, QLabel*& a_etichetta,
                                       QLabel*& a_valore, const QString& a_colore, int a_punti, bool a_grassetto) {
    auto* r = new TKitRettangoloArrotondato(a_parent);
    r->SetFillColor(0);
    r->SetRadius(4);
    // a_punti sets both font and height: 16 gives a 44 pixel row with 16 point text, while 0 keeps
    // the default font size and 32 pixels.
    r->setMinimumHeight(a_punti > 0 ? 44 : 32);
    auto* l = new QHBoxLayout(r);
    l->setContentsMargins(10, 2, 10, 2);
    a_etichetta = new QLabel(a_nome, r);
    a_valore = new QLabel(u"0,00"_s, r);
    a_valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* x : {a_etichetta, a_valore}) {
        QFont f = x->font();
        f.setBold(a_grassetto);
        if (a_punti > 0) f.setPointSize(a_punti);
        x->setFont(f);
        if (!a_colore.isEmpty()) x->setStyleSheet(u"color: "_s + a_colore + u";"_s);
        // The labels cover most of the rectangle. Letting mouse events through them makes a tap on
        // the text reach the rectangle that the controller watches.
        x->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    l->addWidget(a_etichetta, 1);
    l->addWidget(a_valore);
    a_colonna->addWidget(r);
    return r;
}

}  // namespace
}  // namespace Frame_Prenotazione_Aggiungi_Totali_Unit_detail

using namespace Frame_Prenotazione_Aggiungi_Totali_Unit_detail;

TFrame_Prenotazione_Aggiungi_Totali::TFrame_Prenotazione_Aggiungi_Totali(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_Prenotazione_Aggiungi_Totali"_s + QString::number(++g_FrameTotali_Contatore));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->setSpacing(2);
    // Takes the name labels that nobody needs afterwards. Only the agreement's label is kept in a
    // member, because WriteValues changes its text.
    QLabel* nome = nullptr;
    rTot_Balance = Totali_Riga(this, colonna, u"Totale"_s, nome, lblTot_Balance_Value, QString(), 16, true);
    Totali_Riga(this, colonna, u"SubTotale"_s, nome, lblSubTotale_Value, QString(), 0, false);
    rConvenzione = Totali_Riga(this, colonna, u"Convenzione"_s, lblConvenzione, lblConvenzione_Value, QString(), 0, false);
    rTot_Discount = Totali_Riga(this, colonna, u"Sconti / Arrot."_s, nome, lblDiscount_Value, QString(), 0, false);
    // Pushes the paid and residual rows to the bottom of the box.
    colonna->addStretch(1);
    rTot_Tender = Totali_Riga(this, colonna, u"Versato"_s, nome, lblTot_Tender_Value, u"#008000"_s, 0, true);
    Totali_Riga(this, colonna, u"Residuo"_s, nome, lblResiduoValue, u"#E07000"_s, 0, true);

    struct TBottone {
        TKitRettangoloArrotondato* Forma;
        TTotali_PulsanteId_Enum Id;
        uint32_t Bordo, Sfondo;
    };
    // One entry for each slot of FBtnCtrl, since the loop uses the same index for both; a fifth
    // button needs a larger array in the header too. The subtotal and residual rows are left out,
    // so they do not react to taps.
    const std::array<TBottone, 4> bottoni{{
        {rConvenzione, TTotali_PulsanteId_Enum::tpid_Convenzione, 0xFF1E90FF, 0xFF87CEFA},
        {rTot_Discount, TTotali_PulsanteId_Enum::tpid_Discount, 0xFF1E90FF, 0xFF87CEFA},
        {rTot_Tender, TTotali_PulsanteId_Enum::tpid_TotalePagato, 0xFF1E90FF, 0xFF87CEEB},
        {rTot_Balance, TTotali_PulsanteId_Enum::tpid_GeneralTotal, 0xFF0000FF, 0xFF1E90FF},
    }};
    for (size_t i = 0; i < bottoni.size(); ++i) {
        const TBottone b = bottoni[i];
        b.Forma->setCursor(Qt::PointingHandCursor);
        auto c = std::make_unique<TMainView_PulsanteGrandeController>(b.Forma, -1, QString());
        c->SetPuoiInviareMessaggio(false);
        c->SetColorePerimetro_MouseDown(b.Bordo);
        c->SetColoreSfondo_MouseDown(b.Sfondo);
        c->SetBackgroundColor_MouseHover(0xFFEAF4FF);
        c->SetPerimeterColor_MouseHover(0xFFADD8E6);
        // The id is copied into the lambda because b ends with this turn of the loop.
        c->OnClick = [this, id = b.Id] { Tocca(id); };
        FBtnCtrl[i] = std::move(c);
    }
}

// This body runs before QWidget deletes the child rectangles, so the controllers are released
// while the rectangles they were built on still exist.
TFrame_Prenotazione_Aggiungi_Totali::~TFrame_Prenotazione_Aggiungi_Totali() { PrimaDiChiamareFree(); }

// Does nothing when no procedure is set. The call uses a copy, so the host may clear or replace
// the member during it without destroying the running function.
void TFrame_Prenotazione_Aggiungi_Totali::Tocca(TTotali_PulsanteId_Enum a_id) {
    if (const auto p = FTotal_Btn_OnClick_Proc) p(a_id);
}

void TFrame_Prenotazione_Aggiungi_Totali::WriteValues(const TTotals_Values& a_values) {
    lblSubTotale_Value->setText(Totali_Soldi(a_values.SubTotal_PrimaDiConvenzioneESconti));
    lblConvenzione_Value->setText(Totali_Soldi(a_values.ScontoConvenzione));
    lblDiscount_Value->setText(Totali_Soldi(a_values.Discount));
    lblTot_Balance_Value->setText(Totali_Soldi(a_values.GeneralTotal));
    lblTot_Tender_Value->setText(Totali_Soldi(a_values.Payd));
    lblResiduoValue->setText(Totali_Soldi(a_values.NotPayd));
    // The fallback text needs both an empty name and a zero discount. A named agreement that takes
    // off 0,00 still shows its name.
    lblConvenzione->setText(a_values.Convenzione_DisplayText.isEmpty() && a_values.ScontoConvenzione == Currency(0)
                                ? u"Non convenzionato"_s
                                : a_values.Convenzione_DisplayText);
}

// Can run more than once: a slot that was already reset is null and is skipped, as when the
// destructor follows an earlier call by the host.
void TFrame_Prenotazione_Aggiungi_Totali::PrimaDiChiamareFree() {
    FTotal_Btn_OnClick_Proc = nullptr;
    for (auto& c : FBtnCtrl) {
        if (!c) continue;
        c->PrimaDiChiamareFree();
        c.reset();
    }
}
