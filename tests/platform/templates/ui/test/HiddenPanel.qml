// A panel hidden in the template whose named children show once the code shows the panel.
import QtQuick

Item {
    width: 200
    height: 200
    Item {
        objectName: "panel"
        visible: false
        anchors.fill: parent
        Rectangle {
            objectName: "line"
            width: 100
            height: 20
            color: "white"
        }
    }
}
