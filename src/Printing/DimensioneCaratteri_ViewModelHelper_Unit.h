#pragma once
// The font sizes of the print settings screens, in points: the cell or content size (7 to 40,
// 10 when a stored value lies outside), the page title size (7 to 50), their text and steps,
// and the check before a save. 0 stands for the automatic size.

#include <QString>

struct TDimensioneCaratteri_ViewModelHelper {
    TDimensioneCaratteri_ViewModelHelper() = delete;
    static constexpr double kContenuto_Min = 7, kContenuto_Max = 40, kContenuto_Predefinito = 10;
    static constexpr double kTitolo_Min = 7, kTitolo_Max = 50, kTitolo_Predefinito = 12;

    // A whole size without decimals, any other with two in the user's format ("%f").
    static QString Testo(double a_punti);
    // A content size outside 7 to 40 becomes 10.
    static double Contenuto_Valido(double a_punti);
    // A title size outside 7 to 50 becomes 12.
    static double Titolo_Valido(double a_punti);
    // One step of a_delta points, held within a_min and a_max.
    static double Passo(double a_punti, int a_delta, double a_min, double a_max);
    // The content size to store: 0 when automatic, else a size from 7 to 40; otherwise false
    // with "Errore: "Dimensione dei caratteri in stampa".".
    [[nodiscard]] static bool Contenuto_DaSalvare(bool a_automatico, double a_punti, double& a_valore, QString& a_errorText);
};
