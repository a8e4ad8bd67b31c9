#pragma once

// Grams in one unit of the reject station's scale, by its decimals code; 0 for a code it never
// sends (a weight on an unknown scale is not turned into grams).
constexpr int gramsPerUnit(int decimalsCode) {
    switch (decimalsCode) {
    case 0:
        return 1000;
    case 1:
        return 100;
    case 2:
        return 10;
    case 3:
        return 1;
    default:
        return 0;
    }
}
