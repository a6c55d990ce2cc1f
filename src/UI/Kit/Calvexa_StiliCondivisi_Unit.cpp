/*
 * Recolours the text of controls and puts pictures of the library into labels. The colour goes
 * through the control's palette, so other roles and the rest of its look stay. The picture
 * functions meet in LoadImage, whose result tells whether the label now shows something; a failed
 * load leaves it empty, not with its former picture.
 */
#include "UI/Kit/Calvexa_StiliCondivisi_Unit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>

namespace {
// Three roles, since labels draw with WindowText, buttons with ButtonText and edits with Text.
void ImpostaColoreTesto(QWidget* a_widget, const QColor& a_colore) {
    QPalette palette = a_widget->palette();
    palette.setColor(QPalette::WindowText, a_colore);
    palette.setColor(QPalette::ButtonText, a_colore);
    palette.setColor(QPalette::Text, a_colore);
    a_widget->setPalette(palette);
}
}  // namespace

void TCalvexaStileHelper::PulsanteIndietro_ImpostaFontSize(QAbstractButton* a_btn) {
    if (!a_btn) return;
    QFont font = a_btn->font();
    font.setPixelSize(12);
    a_btn->setFont(font);
    a_btn->setLayoutDirection(Qt::LeftToRight);
    a_btn->setStyleSheet(QStringLiteral("text-align: left;"));
    ImpostaColoreTesto(a_btn, QColor::fromRgba(0xFF222255));
}

void CalvexaStile_ApplyAccentText(QWidget* a_text) {
    if (!a_text) return;
    ImpostaColoreTesto(a_text, QColor::fromRgba(0xFF1E90FF));
}

bool TImmagineId_Helper_Widgets::LoadImage(TImmagineId a_iid, QLabel* a_image) {
    if (!a_image) return false;
    const QImage* picture = TFrame_IMMAGINI::GetInstance()->GetBitmap(a_iid);
    if (!picture || picture->isNull()) {
        a_image->setPixmap(QPixmap());
        return false;
    }
    // The pixmap holds its own pixels, so the label does not depend on the library's image
    // afterwards.
    a_image->setPixmap(QPixmap::fromImage(*picture));
    return true;
}

bool TImmagineId_Helper_Widgets::LoadImage_ThisDevice(QLabel* a_image) {
    return LoadImage(TImmagineId_Helper::GetImageIID_ThisDevice(), a_image);
}

void TImmagineId_Helper_Widgets::ClearImage(QLabel* a_image) {
    if (a_image) a_image->setPixmap(QPixmap());
}
