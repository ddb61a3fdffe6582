-- BOLL: Bollinger bands.
--   BOLLIndex(rows, priceKey, {SD = n, WIDTH = k})  ->  rows with "m", "t", "b"
-- m is the simple moving average of the price over n bars, t = m + k * sigma and
-- b = m - k * sigma, sigma being the standard deviation of those n prices around m
-- (divided by n, as Bollinger defines it). The first n - 1 bars have no value.
--
-- sigma comes from the deviations of the window's prices from an anchor price c (Deviation):
-- with s1 = sum of (x - c) and s2 = sum of (x - c)^2, n * sigma^2 = s2 - s1^2 / n. The bars
-- go in blocks of n starting at bar n; each block takes its first bar's price as c and sums
-- its first window in full, then moves the sums along bar by bar. Deviations from a nearby
-- price keep the rounding small, and a block never carries it further than n bars.
Indicator("BOLL", {
  inputs = 1,
  keys = function() return {"m", "t", "b"} end,
  compute = function(run, first, last)
    local src, n, width = run.input[1], Period(run.param.SD), run.param.WIDTH + 0.0
    local m, sigma = run.out.m, WorkColumn(run, "sigma")
    local totals = WorkColumn(run, "totals")
    RunningTotals(src, totals, first, last)
    MovingAverage(totals, n, m, first, last)
    Deviation(src, n, sigma, first, last)
    Combine(run.out.t, first, last, 1.0, m, width, sigma)
    Combine(run.out.b, first, last, 1.0, m, -width, sigma)
  end,
})

function BOLLIndex(rows, priceKey, param)
  return IndexRows("BOLL", rows, {priceKey}, param)
end
