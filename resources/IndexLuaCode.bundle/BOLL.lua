-- BOLL: Bollinger bands.
--   BOLLIndex(rows, priceKey, {SD = n, WIDTH = k})  ->  rows with "m", "t", "b"
-- m is the simple moving average of the price over n bars, t = m + k * sigma and
-- b = m - k * sigma, sigma being the standard deviation of those n prices around m
-- (divided by n, as Bollinger defines it). The first n - 1 bars have no value.
--
-- sigma comes from the deviations of the window's prices from an anchor price c:
-- with s1 = sum of (x - c) and s2 = sum of (x - c)^2, n * sigma^2 = s2 - s1^2 / n. The bars
-- go in blocks of n starting at bar n; each block takes its first bar's price as c and sums
-- its first window in full, then moves the sums along bar by bar. Deviations from a nearby
-- price keep the rounding small, and a block never carries it further than n bars.
Indicator("BOLL", {
  inputs = 1,
  keys = function() return {"m", "t", "b"} end,
  compute = function(run, first, last)
    local none, sqrt = NONE, math.sqrt
    local src, n, width = run.input[1], Period(run.param.SD), run.param.WIDTH + 0.0
    local length = n + 0.0   -- the arithmetic stays in floats
    local m, t, b = run.out.m, run.out.t, run.out.b
    local totals = WorkColumn(run, "totals")
    RunningTotals(src, totals, first, last)
    MovingAverage(totals, n, m, first, last)
    for i = first, math.min(n - 1, last) do
      t[i] = none
      b[i] = none
    end
    -- From the start of the block that holds the first bar to compute (the bars of that
    -- block before it come out as they were).
    local start = n
    if first > n then start = first - (first - n) % n end
    for s = start, last, n do
      local c = src[s]
      local s1, s2 = 0.0, 0.0
      for j = s - n + 1, s do
        local d = src[j] - c
        s1 = s1 + d
        s2 = s2 + d * d
      end
      local stop = s + n - 1
      if stop > last then stop = last end
      for j = s, stop do
        if j > s then
          local d, e = src[j] - c, src[j - n] - c
          s1 = s1 + d - e
          s2 = s2 + d * d - e * e
        end
        local variance = (s2 - s1 * s1 / length) / length
        local band = 0.0
        if variance > 0.0 then band = width * sqrt(variance) end
        local mean = m[j]
        t[j] = mean + band
        b[j] = mean - band
      end
    end
  end,
})

function BOLLIndex(rows, priceKey, param)
  return IndexRows("BOLL", rows, {priceKey}, param)
end
