#pragma once

// Registers the indicator layers under their class names, from which the K-line chart
// makes the layer of a slot ("OVRIN" + name + "Layer" + "zqv"), the landscape indicator
// list the chart container makes by its class name, and the indicator settings page under
// its class name for the pages that open it. Called once at start-up.
void ovrin_registerIndicatorClasses();
