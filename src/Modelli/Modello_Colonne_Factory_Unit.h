#pragma once
// The column definitions of the price grids: for now only the fix-up that gives every seasonal
// grid the four day-surcharge columns it came to need when they were introduced.

class TListino_GrigliaPrezzi;

struct TModello_Colonne_Factory {
    TModello_Colonne_Factory() = delete;
    // When the grid has a column of code 2301, appends, in the order 2803, 2804, 2805, 2806, a
    // column for each of those codes it lacks (every new cell absent, price 0). Nothing for a
    // null grid or a grid without the seasonal column; a second run changes nothing.
    static void Stagionale_Path_15maggio2017(TListino_GrigliaPrezzi* a_griglia);
};
