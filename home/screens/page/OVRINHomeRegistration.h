#pragma once

// Registers the home screens with the router (the root tab makes the home page by its
// class name), the newbie guides by their class names, and installs the screens that show the home alert queue's pop-ups.
void ovrin_registerHomeClasses();
