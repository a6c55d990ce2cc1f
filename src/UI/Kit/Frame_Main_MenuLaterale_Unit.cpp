/*
 * Builds the side menu's header band and list, and turns a chosen row into a delayed main-menu
 * message. Mouse and keyboard arrive by separate routes: a press first stores its height, which
 * the click handler then reads to tell a row from the space around it, while the keyboard route
 * goes by row index alone. Both end in the same tag check and the same one-shot timer. A change of
 * language empties the list, so its rows have to be filled in again afterwards.
 */
#include "UI/Kit/Frame_Main_MenuLaterale_Unit.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Main_MenuLaterale::TFrame_Main_MenuLaterale(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"Frame_Main_MenuLaterale"_s);
    setStyleSheet(TKitStyle::FoglioDiStile_MenuLaterale());
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    Rectangle1 = new QWidget(this);
    Rectangle1->setObjectName(u"Rectangle1"_s);
    Rectangle1->setAttribute(Qt::WA_StyledBackground);
    Rectangle1->setFixedHeight(73);
    auto* shadow = new QGraphicsDropShadowEffect(Rectangle1);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(8);
    shadow->setColor(QColor(0, 0, 0, 90));
    Rectangle1->setGraphicsEffect(shadow);
    Label1 = new QLabel(u"Calvexa"_s, Rectangle1);
    Label1->setObjectName(u"Label1"_s);
    auto* glow = new QGraphicsDropShadowEffect(Label1);
    glow->setOffset(0, 0);
    glow->setBlurRadius(6);
    QColor gc = TKitStyle::Colore(TKitStyle::kMenuLaterale_Bagliore);
    // Replaces whatever alpha the palette colour carries, so the glow is 90% opaque.
    gc.setAlphaF(0.9);
    glow->setColor(gc);
    Label1->setGraphicsEffect(glow);
    txtSottotitolo = new QLabel(Rectangle1);
    txtSottotitolo->setObjectName(u"txtSottotitolo"_s);
    txtSottotitolo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* band = new QVBoxLayout(Rectangle1);
    // Of the fixed 73 points of height, 16 go to these margins and 2 to the spacing, which leaves
    // 55 for the two labels.
    band->setContentsMargins(12, 8, 12, 8);
    band->setSpacing(2);
    band->addWidget(Label1);
    band->addWidget(txtSottotitolo);
    v->addWidget(Rectangle1);

    lvMenu = new TQBX_ListView(this);
    lvMenu->setObjectName(u"lvMenu"_s);
    lvMenu->SetHeaderHeight(44);
    v->addWidget(lvMenu, 1);

    QObject::connect(lvMenu, &TQBX_ListView::MouseDown, this, [this](QPointF a_pos) { lvMenuMouseDown(a_pos); });
    QObject::connect(lvMenu, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        (void)TUIExceptionGuard::Esegui(u"TFrame_Main_MenuLaterale"_s, [&] { lvMenuItemClick(a_item); });
    });
    // Tab walks the rows one by one; Enter or Space chooses the row as a tap does.
    TKitTastiera::RigheComeFermate(lvMenu, [this](int a_riga) {
        (void)TUIExceptionGuard::Esegui(u"TFrame_Main_MenuLaterale"_s, [&] { lvMenuRigaPremuta(a_riga); });
    });
}

// Rows survive a repeated call in the same language, because the early return comes before
// Aggiorna.
void TFrame_Main_MenuLaterale::Traduci() {
    if (TTraduci::LinguaId() == FLinguaId) return;
    FLinguaId = TTraduci::LinguaId();
    txtSottotitolo->setText(TTraduci::Id(260));
    Aggiorna();
}

// The hook runs after EndUpdate, so an override finds the list already empty and outside the
// update block.
void TFrame_Main_MenuLaterale::Aggiorna() {
    lvMenu->BeginUpdate();
    lvMenu->setStyleSheet(QString());
    lvMenu->Items()->Clear();
    lvMenu->EndUpdate();
    ImpostaFocusApertura();
}

void TFrame_Main_MenuLaterale::DeselezionaMenuItem() { lvMenu->SetItemIndex(-1); }

void TFrame_Main_MenuLaterale::lvMenuMouseDown(const QPointF& a_pos) {
    FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = float(a_pos.y());
}

// Relies on lvMenuMouseDown having stored the height of this same press; a stale height would be
// tested against the wrong place.
void TFrame_Main_MenuLaterale::lvMenuItemClick(TQBX_ListViewItem* a_item) {
    if (!a_item || a_item->Purpose() != TQBX_ListItemPurpose::None) return;
    if (!ListView_IsClickInsideItem(lvMenu, a_item, FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY)) {
        DeselezionaMenuItem();
        return;
    }
    // The tag is copied out now, so the timer's callback doesn't touch the row, which Aggiorna may
    // have removed within the 40 ms.
    const int64_t id = a_item->Tag();
    if (id <= 0) return;
    TTimerOneShot::Start(40, this, [id] { TMessageFromMainMenu::Invia(int32_t(id)); });
}

// Skips the height test, since a key press stores no mouse position.
void TFrame_Main_MenuLaterale::lvMenuRigaPremuta(int a_riga) {
    TQBX_ListViewItem* item = lvMenu->Item(a_riga);
    if (!item || item->Purpose() != TQBX_ListItemPurpose::None) return;
    const int64_t id = item->Tag();
    if (id <= 0) return;
    TTimerOneShot::Start(40, this, [id] { TMessageFromMainMenu::Invia(int32_t(id)); });
}
