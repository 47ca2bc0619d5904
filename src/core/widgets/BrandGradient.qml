import QtQuick
import Lirafon

// A rounded box (`radius`) filled with the brand gradient, from brand at the top-left corner to
// brandAccent at the bottom-right one.
DiagonalGradientBox {
    startColor: Theme.palette.brand
    endColor: Theme.palette.brandAccent
}
