// The evening-stadium background kept behind every screen except the kick's.
import QtQuick
import "theme"

Item {
    objectName: "UIBg"
    anchors.fill: parent

    Backdrop {
        objectName: "bg"
        anchors.fill: parent
    }
}
