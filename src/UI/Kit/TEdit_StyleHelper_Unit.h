#pragma once
// Two looks of the system's own for single-line edit boxes: a white box with a grey border that
// turns emerald green when focused ("editstyle_greenEmerald"), and a translucent search box that
// turns light blue with a blue border when focused ("editstyle_searchBlue"). Each look is built
// once, registered under its style name, and switched between its unfocused and focused colours by
// the screens' focus handlers. Main thread only.

#include <QString>
#include <cstdint>
#include <memory>

class QLineEdit;

enum class TEdit_StyleInfoKind { esik_GreenEmerald, esik_Search };

class TEdit_StyleInfo {
public:
    // Raises Exception "Error Message" for a kind outside the two.
    static std::unique_ptr<TEdit_StyleInfo> CreateKind(TEdit_StyleInfoKind a_kind);

    QString StyleName;
    int32_t Height = 0;
    uint32_t PerimeterColor_NotFocused = 0;
    uint32_t PerimeterColor_Focused = 0;
    int32_t PerimeterThickness_NotFocused = 0;
    int32_t PerimeterThickness_Focused = 0;
    uint32_t BackgroundColor_NotFocused = 0;
    uint32_t BackgroundColor_Focused = 0;
    float PromptOpacity = 0;
    float FontSize = 0;
    uint32_t FontColor = 0;

    // The look's style sheet, unfocused or focused.
    QString FoglioDiStile(bool a_focused) const;
};

struct TEdit_StyleHelper {
    TEdit_StyleHelper() = delete;

    // Gives the edit the look (built the first time a kind is asked for); nothing for null.
    static void SetStyle(QLineEdit* a_edit, TEdit_StyleInfoKind a_kind);
    // The focused and unfocused colours; nothing for an edit without one of the looks.
    static void SetStyle_Enter(QLineEdit* a_edit);
    static void SetStyle_Exit(QLineEdit* a_edit);

    // The look registered under a style name (null when none was built).
    static const TEdit_StyleInfo* LookPerNome(const QString& a_styleName);
    // How many looks were built in this run.
    static int NumeroLookCostruiti();
};
