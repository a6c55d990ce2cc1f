#pragma once
// The look of a table's column header: its background colour and its height. Null does nothing.

#include <cstdint>

class QTableView;

void GridHeader_ImpostaColoreSfondo(QTableView* AGrid, uint32_t AColor);
void GridHeader_ImpostaAltezza(QTableView* AGrid, int AHeight);
