-- BOLL: Bollinger bands.
--   BOLLIndex(rows, priceKey, {SD = n, WIDTH = k})  ->  rows with "m", "t", "b"
-- m is the simple moving average of the price over n bars, t = m + k * sigma and
-- b = m - k * sigma, sigma being the standard deviation of those n prices around m
-- (divided by n, as Bollinger defines it). The first n - 1 bars have no value.
Indicator("BOLL", {
  inputs = 1,
  keys = function() return {"m", "t", "b"} end,
  compute = function(run, first, last)
    local src, n, width = run.input[1], Period(run.param.SD), run.param.WIDTH
    local m, t, b = run.out.m, run.out.t, run.out.b
    MovingAverage(src, n, m, WorkColumn(run, "sum"), first, last)
    local sqrt = math.sqrt
    for i = first, last do
      local mean = m[i]
      if i >= n then
        local squares = 0
        for j = i - n + 1, i do
          local d = src[j] - mean
          squares = squares + d * d
        end
        local band = width * sqrt(squares / n)
        t[i] = mean + band
        b[i] = mean - band
      else
        t[i] = NONE
        b[i] = NONE
      end
    end
  end,
})

function BOLLIndex(rows, priceKey, param)
  return IndexRows("BOLL", rows, {priceKey}, param)
end
