/*
 * Lays a left-hand drawer and a dimming cover over the window and keeps both hidden until asked
 * for. Opening computes the rows from the command table and the availability check, fills the
 * list, places both widgets and gives the list the focus. One event filter on window, cover and
 * drawer handles resizing, taps and Esc, while a message from the menu closes the drawer on a
 * choice. Rows carry the command id as their tag, which is how a command's row is found again.
 */
#include "UI/Main/Main_MenuLaterale_Unit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "UI/Kit/Frame_Main_MenuLaterale_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_MenuLaterale_Unit_detail {

constexpr int kLarghezza = 320;
// The group headings of the command table; the table's further "Configurazione" row, which
// runs nothing, heads the settings that follow it.
constexpr int32_t kTitoli[] = {1, 10, 20, 40, 51};
// The commands of no table row, with their captions.
struct TAltro {
    int32_t Id;
    const char16_t* Testo;
};
constexpr TAltro kAltro[] = {
    {66, u"Calvexa TV"},
    {54444, u"Config Stampante ESC/POS"},
    {65, u"Importa dati precedenti"},
};

bool Titolo(int32_t a_id) { return std::find(std::begin(kTitoli), std::end(kTitoli), a_id) != std::end(kTitoli); }

}  // namespace Main_MenuLaterale_Unit_detail

namespace MML_D = Main_MenuLaterale_Unit_detail;

TMain_MenuLaterale::TMain_MenuLaterale(QWidget* a_finestra, QWidget* a_sopra, TMain_MenuLaterale_Ambiente a_amb)
    : QObject(a_finestra), FFinestra(a_finestra), FSopra(a_sopra), FAmb(std::move(a_amb)) {
    setObjectName(u"Main_MenuLaterale"_s);
    FCopertura = new QWidget(a_finestra);
    FCopertura->setObjectName(u"MenuLaterale_Copertura"_s);
    FCopertura->setAttribute(Qt::WA_StyledBackground, true);
    FCopertura->setStyleSheet(u"#MenuLaterale_Copertura { background: rgba(0, 0, 0, 60); }"_s);
    FCopertura->hide();
    FCopertura->installEventFilter(this);
    FCassetto = new QWidget(a_finestra);
    FCassetto->setObjectName(u"MenuLaterale_Cassetto"_s);
    FCassetto->setAttribute(Qt::WA_StyledBackground, true);
    FCassetto->setStyleSheet(u"#MenuLaterale_Cassetto { background: white; border-right: 1px solid #C8C7CC; }"_s);
    FCassetto->hide();
    auto* l = new QVBoxLayout(FCassetto);
    // The free pixel on the right keeps the menu from covering the drawer's border line.
    l->setContentsMargins(0, 0, 1, 0);
    FMenu = new TFrame_Main_MenuLaterale(FCassetto);
    l->addWidget(FMenu);
    FMenu->Traduci();
    FCassetto->installEventFilter(this);
    if (a_finestra) a_finestra->installEventFilter(this);
    // A chosen row closes the drawer before its command opens anything.
    QPointer<TMain_MenuLaterale> self(this);
    FSottoscrizione = TMessageManager::DefaultManager().SubscribeToMessage<TMessageFromMainMenu>(
        [self](const void*, const TMessageFromMainMenu&) {
            if (self) self->Nascondi();
        });
}

TMain_MenuLaterale::~TMain_MenuLaterale() {
    // Takes the callback out of the manager. The window may already be gone, hence the guarded
    // pointer in the next step.
    TMessageManager::DefaultManager().Unsubscribe<TMessageFromMainMenu>(FSottoscrizione);
    if (FFinestra) FFinestra->removeEventFilter(this);
}

// A heading is held back until a row below it turns up, so an empty group leaves no trace. If 10
// is followed by no available command before 20, the title of 20 overwrites the pending one and 10
// is never appended. Without a check function each command counts as available.
QList<TMain_MenuLaterale_Voce> TMain_MenuLaterale::Voci(const TMain_MenuLaterale_Ambiente& a_amb) {
    const auto mostra = [&](int32_t a_id) {
        return !a_amb.Disponibile || a_amb.Disponibile(a_id);
    };
    QList<TMain_MenuLaterale_Voce> out;
    TMain_MenuLaterale_Voce titolo;
    bool titoloInSospeso = false;
    const auto aggiungi = [&](TMain_MenuLaterale_Voce a_v) {
        if (titoloInSospeso) out.append(titolo);
        titoloInSospeso = false;
        out.append(std::move(a_v));
    };
    for (int32_t id : TMenuLaterale_Comandi::ElencoId()) {
        const auto voce = TMenuLaterale_Comandi::TrovaVoce(id);
        if (!voce) continue;
        if (MML_D::Titolo(id)) {
            titolo = {0, voce->Testo, false};
            titoloInSospeso = true;
            continue;
        }
        if (mostra(id)) aggiungi({id, voce->Testo, voce->SimboloPiu});
    }
    // Replaces a last table heading that found no row; if none of the extra commands is available,
    // this one is dropped as well.
    titolo = {0, u"Altro"_s, false};
    titoloInSospeso = true;
    for (const MML_D::TAltro& a : MML_D::kAltro)
        if (mostra(a.Id)) aggiungi({a.Id, QString::fromUtf16(a.Testo), true});
    return out;
}

void TMain_MenuLaterale::Riempi() {
    TQBX_ListView* lv = FMenu->ListView();
    lv->BeginUpdate();
    lv->Items()->Clear();
    for (const TMain_MenuLaterale_Voce& v : Voci(FAmb)) {
        TQBX_ListViewItem* i = lv->Items()->Add();
        i->SetText(v.Testo);
        if (v.Id == 0) {
            i->SetPurpose(TQBX_ListItemPurpose::Header);
            continue;
        }
        i->SetTag(v.Id);
        i->SetAccessory(v.Piu ? TQBX_ListItemAccessory::More : TQBX_ListItemAccessory::None);
    }
    lv->EndUpdate();
    FMenu->DeselezionaMenuItem();
}

void TMain_MenuLaterale::Posiziona() {
    if (!FFinestra) return;
    // The drawer starts at the bar's lower edge in window coordinates, or at 0 when the bar is
    // missing or hidden. mapTo needs the bar to lie inside the window. In a window of 1000 by 700
    // with the bar ending at 48, the drawer gets 0, 48, 320, 652 and the cover 320, 48, 680, 652;
    // at a width of 300 the drawer fills it and the cover is 0 wide.
    const int y = FSopra && FSopra->isVisible() ? FSopra->mapTo(FFinestra, QPoint(0, FSopra->height())).y() : 0;
    const int h = std::max(0, FFinestra->height() - y);
    const int w = std::min(MML_D::kLarghezza, FFinestra->width());
    FCassetto->setGeometry(0, y, w, h);
    FCopertura->setGeometry(w, y, std::max(0, FFinestra->width() - w), h);
}

void TMain_MenuLaterale::Mostra() {
    Riempi();
    Posiziona();
    // Raised in this order, the drawer ends up above the cover and both above the window's other
    // children. The focus must then be inside the drawer for Esc to reach its filter.
    FCopertura->raise();
    FCopertura->show();
    FCassetto->raise();
    FCassetto->show();
    FMenu->ListView()->setFocus();
}

void TMain_MenuLaterale::Nascondi() {
    if (!Visibile()) return;
    FCassetto->hide();
    FCopertura->hide();
}

void TMain_MenuLaterale::Inverti() {
    if (Visibile())
        Nascondi();
    else
        Mostra();
}

// isHidden looks at the drawer's own flag, so an open drawer counts as open even while its window
// is not on screen.
bool TMain_MenuLaterale::Visibile() const { return FCassetto && !FCassetto->isHidden(); }

int TMain_MenuLaterale::RigaDelComando(int32_t a_id) const {
    const TQBX_ListView* lv = FMenu->ListView();
    for (int i = 0; i < lv->Count(); ++i)
        if (const TQBX_ListViewItem* it = lv->Item(i); !it->IsHeaderOrFooter() && it->Tag() == a_id) return i;
    return -1;
}

bool TMain_MenuLaterale::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == FFinestra && a_event->type() == QEvent::Resize && Visibile()) {
        Posiziona();
    } else if (a_watched == FCopertura && a_event->type() == QEvent::MouseButtonPress) {
        // The tap is consumed, so it closes the drawer and does nothing else; a resize, by
        // contrast, is passed on.
        Nascondi();
        return true;
    } else if ((a_watched == FCassetto || a_watched == FCopertura) && a_event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(a_event)->key() == Qt::Key_Escape) {
        Nascondi();
        return true;
    }
    return QObject::eventFilter(a_watched, a_event);
}
