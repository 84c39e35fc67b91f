// A bare picture, as templates place icons.
import QtQuick

Image {
    source: "../../../../../assets/icons/coin.svg"
    width: 64
    height: 64
}
