/*
 * Saves pictures of the load worksheet on a fresh state: the window as it opens, the detail
 * picture on each of four condition tabs, and the room parameter window; it checks nothing.
 */
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomParam.h"
#include "shared/AppState.h"
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>
TEST(Scratch, Shot) {
    hk::resetAppState();
    hk::worksheet::LoadCalc w;
    w.show();
    w.grab().save("/tmp/ws1.png");
    w.findChild<QWidget*>("PixDetail")->show();
    w.findChild<QWidget*>("PixDetail")->raise();
    for (int i=0;i<4;++i){ w.findChild<QTabWidget*>("SSTabConditions")->setCurrentIndex(i);
    w.grab().save(QString("/tmp/wsd%1.png").arg(i));}
    w.roomParam()->show(); w.roomParam()->grab().save("/tmp/rp.png");
}
