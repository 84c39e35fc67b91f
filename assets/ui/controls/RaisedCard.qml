// A card that stands out: dialogs, the fixture on the hub.
import QtQuick

Card {
    raised: true
}
