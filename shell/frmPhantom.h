// The main window's auxiliary child window "Main Window": no controls, no menus, no size.
// As the active child it makes the main window show its own menus ("to Main Menu").
#pragma once

#include <QWidget>

class frmPhantom : public QWidget {
    Q_OBJECT
public:
    explicit frmPhantom(QWidget* parent = nullptr);

    // Width and height 0.
    void Form_Load();
};
