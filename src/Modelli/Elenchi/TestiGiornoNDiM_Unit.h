#pragma once
// "n di m" and "Giorno n di m" of a stay's day: a season's lists ask for the same few thousand
// pairs, so each pair's texts are made once per thread and shared.

#include <QString>
#include <cstdint>

struct TTestiGiornoNDiM {
    QString Breve;   // "n di m"
    QString Intero;  // "Giorno n di m"
};

// The texts of day a_n of a_m. The reference holds until this thread's next call: copy the texts.
const TTestiGiornoNDiM& TestiGiornoNDiM(int32_t a_n, int32_t a_m);
