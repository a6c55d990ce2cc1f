#pragma once
// A waiting panel with a turning indicator, centred over a form, that catches the touches over
// it while shown; built on the first Show.

#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <QWidget>

class QLabel;
class QTimer;
class QWidget;

enum class TWaitCenterAnimationStyle : uint8_t { wcas_Original_Purple = 0, wcas_Blue };

class TWaitCenterAnimationController {
public:
    TWaitCenterAnimationController(QWidget* a_form, TWaitCenterAnimationStyle a_style = TWaitCenterAnimationStyle::wcas_Original_Purple);
    ~TWaitCenterAnimationController();
    TWaitCenterAnimationController(const TWaitCenterAnimationController&) = delete;
    TWaitCenterAnimationController& operator=(const TWaitCenterAnimationController&) = delete;

    // Nothing without a form.
    void Show(const QString& a_bottomText);
    void Hide();
    bool IsVisible() const;
    QWidget* Pannello() const { return FRect; }
    QString Testo() const;

private:
    void Costruisci();

    QPointer<QWidget> FForm_Weak;
    uint32_t FBackgroundColor, FPerimeterColor, FFontColor;
    float FCornerRadius, FFontSize;
    int FWidth, FHeight;
    QPointer<QWidget> FRect;
    QLabel* FAniIndicatorWait = nullptr;
    QLabel* FTextBottom = nullptr;
    QTimer* FTimer = nullptr;
    int FPasso = 0;
};

struct TGetParentFormHelper {
    TGetParentFormHelper() = delete;
    // The top-level window that holds the widget, or null.
    static QWidget* GetParentForm(QWidget* a_control);
    // A window's client size; another widget's width and height; 0 x 0 for anything else.
    static QSize GetClientSize(QObject* a_object);
};
