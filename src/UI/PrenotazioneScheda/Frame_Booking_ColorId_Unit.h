#pragma once
// The row of five round buttons with which the operator takes a booking's colour mark off (the
// white one) or gives it one of the four colours of the guest colour codes. Circle n stands for
// colour code n, so the number passed both ways is the booking's ColorId. One stop of the
// keyboard: the arrows choose the circle beside the chosen one, as a tap on it does.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class TFrame_Booking_ColorId : public QWidget {
public:
    explicit TFrame_Booking_ColorId(QWidget* a_owner = nullptr);
    ~TFrame_Booking_ColorId() override;

    // Circle n shown as chosen; a number outside 0..4 leaves none chosen. Never reports.
    void SetColorId(int32_t a_n);
    int32_t ColorId() const { return FColorId; }
    // The operator's tap on circle k (1..5).
    void CircleClick(int32_t a_k);

    std::function<void(int32_t a_colorId)> FOnChangedProc;

    // What each circle shows (tests look at them).
    struct TCerchio {
        QRect Geometria;
        uint32_t Riempimento = 0;  // ARGB as drawn
        uint32_t Bordo = 0;
        int32_t Spessore = 2;
        bool Visibile = true;
        bool Bagliore = false;
        QString Suggerimento;
    };
    const TCerchio& Cerchio(int32_t a_i) const { return FCerchi[size_t(a_i)]; }
    bool Preparato() const { return FPrepared; }
    int32_t Preparazioni() const { return FPreparazioni; }
    bool LineaVisibile() const { return FLineaVisibile; }
    QRect Linea() const { return FLinea; }

protected:
    bool event(QEvent* a_event) override;
    void paintEvent(QPaintEvent* a_event) override;
    void mouseReleaseEvent(QMouseEvent* a_event) override;
    // Left and Right choose the circle before or after the chosen one.
    void keyPressEvent(QKeyEvent* a_event) override;

private:
    void Prepara();

    bool FPrepared = false;
    int32_t FPreparazioni = 0;
    int32_t FColorId = 0;
    std::array<uint32_t, 5> FColori{};  // the fill of each circle before its alpha is set
    std::array<TCerchio, 5> FCerchi;
    bool FLineaVisibile = false;
    QRect FLinea;
};
