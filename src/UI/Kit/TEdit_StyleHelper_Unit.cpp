/*
 * Builds each look on first use, keeps it in a registry that lives as long as the process, and
 * applies it to line edits as a style sheet. SetStyle writes the look's name into a property of
 * the edit; SetStyle_Enter and SetStyle_Exit read that name back to find the look, so they have an
 * effect only after SetStyle. The edit itself thus carries the link, and the registry holds no
 * list of edits.
 */
#include "UI/Kit/TEdit_StyleHelper_Unit.h"

#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <map>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const char* const kPropStyleLookup = "StyleLookup";

// PerNome leads from a name to a kind and PerKind from the kind to the look it owns. Both are
// filled together in SetStyle.
struct TRegistro {
    std::map<TEdit_StyleInfoKind, std::unique_ptr<TEdit_StyleInfo>> PerKind;
    QHash<QString, TEdit_StyleInfoKind> PerNome;
    int Costruiti = 0;
};

TRegistro& Registro() {
    static TRegistro registro;
    return registro;
}

const TEdit_StyleInfo* LookDellEdit(const QLineEdit* a_edit) {
    if (!a_edit) return nullptr;
    // An edit that never went through SetStyle lacks the property, finds no look and is left
    // unchanged.
    return TEdit_StyleHelper::LookPerNome(a_edit->property(kPropStyleLookup).toString());
}

void Applica(QLineEdit* a_edit, const TEdit_StyleInfo& a_look, bool a_focused) {
    a_edit->setStyleSheet(a_look.FoglioDiStile(a_focused));
}
}  // namespace

std::unique_ptr<TEdit_StyleInfo> TEdit_StyleInfo::CreateKind(TEdit_StyleInfoKind a_kind) {
    auto info = std::make_unique<TEdit_StyleInfo>();
    switch (a_kind) {
        case TEdit_StyleInfoKind::esik_GreenEmerald:
            info->StyleName = u"editstyle_greenEmerald"_s;
            info->PerimeterColor_Focused = 0xFF00CC6A;
            info->BackgroundColor_NotFocused = 0xFFFFFFFF;
            info->BackgroundColor_Focused = 0xFFFFFFFF;
            info->PromptOpacity = 0.5f;
            break;
        case TEdit_StyleInfoKind::esik_Search:
            info->StyleName = u"editstyle_searchBlue"_s;
            info->PerimeterColor_Focused = 0xFF1E90FF;
            info->BackgroundColor_NotFocused = 0x22620762;
            info->BackgroundColor_Focused = 0xFFADD8E6;
            info->PromptOpacity = 0.9f;
            break;
        default:
            throw Exception(ErrorMessageText());
    }
    // These values are common to both kinds, so the height and border thickness stay the same when
    // the focus changes.
    info->Height = 32;
    info->PerimeterColor_NotFocused = 0xFF999999;
    info->PerimeterThickness_NotFocused = 2;
    info->PerimeterThickness_Focused = 2;
    info->FontSize = 16;
    info->FontColor = 0xFF333333;
    return info;
}

QString TEdit_StyleInfo::FoglioDiStile(bool a_focused) const {
    return TKitStyle::FoglioDiStile_Edit(a_focused ? PerimeterColor_Focused : PerimeterColor_NotFocused,
                                         a_focused ? PerimeterThickness_Focused : PerimeterThickness_NotFocused,
                                         a_focused ? BackgroundColor_Focused : BackgroundColor_NotFocused, FontColor,
                                         FontSize, Height);
}

const TEdit_StyleInfo* TEdit_StyleHelper::LookPerNome(const QString& a_styleName) {
    TRegistro& r = Registro();
    const auto it = r.PerNome.constFind(a_styleName);
    if (it == r.PerNome.constEnd()) return nullptr;
    const auto look = r.PerKind.find(it.value());
    return look == r.PerKind.end() ? nullptr : look->second.get();
}

int TEdit_StyleHelper::NumeroLookCostruiti() { return Registro().Costruiti; }

void TEdit_StyleHelper::SetStyle(QLineEdit* a_edit, TEdit_StyleInfoKind a_kind) {
    if (!a_edit) return;
    TRegistro& r = Registro();
    auto it = r.PerKind.find(a_kind);
    if (it == r.PerKind.end()) {
        // Runs before the registry or the edit is touched, so an exception for an unsupported kind
        // leaves both as they were.
        std::unique_ptr<TEdit_StyleInfo> look = TEdit_StyleInfo::CreateKind(a_kind);
        // The name must be read before the next line moves the look away.
        r.PerNome.insert(look->StyleName, a_kind);
        it = r.PerKind.emplace(a_kind, std::move(look)).first;
        ++r.Costruiti;
    }
    // The look sits behind a unique_ptr in the map, so pointers to it stay valid when another kind
    // is added.
    const TEdit_StyleInfo& look = *it->second;
    a_edit->setProperty(kPropStyleLookup, look.StyleName);
    a_edit->setFixedHeight(look.Height);
    QPalette pal = a_edit->palette();
    QColor prompt = TKitStyle::Colore(look.FontColor);
    // The placeholder takes the text colour at the look's opacity, for example 0.5 for the green
    // look.
    prompt.setAlphaF(look.PromptOpacity);
    pal.setColor(QPalette::PlaceholderText, prompt);
    a_edit->setPalette(pal);
    // An edit that already has the focus gets the focused colours at once, without waiting for a
    // SetStyle_Enter.
    Applica(a_edit, look, a_edit->hasFocus());
}

void TEdit_StyleHelper::SetStyle_Enter(QLineEdit* a_edit) {
    if (const TEdit_StyleInfo* look = LookDellEdit(a_edit)) Applica(a_edit, *look, true);
}

void TEdit_StyleHelper::SetStyle_Exit(QLineEdit* a_edit) {
    if (const TEdit_StyleInfo* look = LookDellEdit(a_edit)) Applica(a_edit, *look, false);
}
