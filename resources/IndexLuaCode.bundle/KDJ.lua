-- KDJ: the stochastic oscillator with its J line.
--   KDJIndex(rows, lowKey, highKey, closeKey, {n = n, m1 = m1, m2 = m2})  ->  rows with "k", "d", "j"
-- RSV = 100 * (close - LL) / (HH - LL) with HH and LL the highest high and lowest low of
-- the last n bars (50 when they are equal); K = (RSV + (m1 - 1) * K') / m1,
-- D = (K + (m2 - 1) * D') / m2, with K' and D' the values of the bar before, both 50
-- before the first value; J = 3 * K - 2 * D. The first n - 1 bars have no value.
--
-- HH and LL follow the window as it moves: a new high at or above HH is the new HH; when
-- the bar leaving the window held HH, the window is searched again (the same for LL).
Indicator("KDJ", {
  inputs = 3,
  keys = function() return {"k", "d", "j"} end,
  compute = function(run, first, last)
    local none = NONE
    local low, high, close = run.input[1], run.input[2], run.input[3]
    local n, m1, m2 = Period(run.param.n), Period(run.param.m1), Period(run.param.m2)
    local kk, dd, jj = run.out.k, run.out.d, run.out.j
    local i = first
    while i <= last and i < n do
      kk[i] = none
      dd[i] = none
      jj[i] = none
      i = i + 1
    end
    if i > last then return end
    -- The arithmetic stays in floats.
    local k1, d1, kn, dn = m1 - 1.0, m2 - 1.0, m1 + 0.0, m2 + 0.0
    local k, d = 50.0, 50.0
    if i > n then k, d = kk[i - 1], dd[i - 1] end
    local hh, ll = Highest(high, i, n), Lowest(low, i, n)
    for j = i, last do
      if j > i then
        local h, l = high[j], low[j]
        if h >= hh then
          hh = h
        elseif high[j - n] == hh then
          hh = Highest(high, j, n)
        end
        if l <= ll then
          ll = l
        elseif low[j - n] == ll then
          ll = Lowest(low, j, n)
        end
      end
      local rsv = 50.0
      if hh > ll then rsv = (close[j] - ll) / (hh - ll) * 100.0 end
      k = (rsv + k1 * k) / kn
      d = (k + d1 * d) / dn
      kk[j] = k
      dd[j] = d
      jj[j] = 3.0 * k - 2.0 * d
    end
  end,
})

function KDJIndex(rows, lowKey, highKey, closeKey, param)
  return IndexRows("KDJ", rows, {lowKey, highKey, closeKey}, param)
end
