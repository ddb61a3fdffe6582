-- MIKE: support and resistance levels around the typical price.
--   MIKEIndex(rows, highKey, lowKey, closeKey, n)  ->  rows with "wr", "mr", "sr", "ws", "ms", "ss"
-- With TYP = (high + low + close) / 3 and HH, LL the highest high and lowest low of the
-- last n bars: weak resistance wr = 2 * TYP - LL, middle resistance mr = TYP + HH - LL,
-- strong resistance sr = 2 * HH - LL; weak support ws = 2 * TYP - HH, middle support
-- ms = TYP - (HH - LL), strong support ss = 2 * LL - HH. The first n - 1 bars have no value.
Indicator("MIKE", {
  inputs = 3,
  keys = function() return {"wr", "mr", "sr", "ws", "ms", "ss"} end,
  compute = function(run, first, last)
    local high, low, close = run.input[1], run.input[2], run.input[3]
    local n = Period(run.param)
    local out = run.out
    local wr, mr, sr, ws, ms, ss = out.wr, out.mr, out.sr, out.ws, out.ms, out.ss
    for i = first, last do
      if i >= n then
        local typ = (high[i] + low[i] + close[i]) / 3
        local hh, ll = Highest(high, i, n), Lowest(low, i, n)
        wr[i] = typ + (typ - ll)
        mr[i] = typ + (hh - ll)
        sr[i] = 2 * hh - ll
        ws[i] = typ - (hh - typ)
        ms[i] = typ - (hh - ll)
        ss[i] = 2 * ll - hh
      else
        wr[i], mr[i], sr[i], ws[i], ms[i], ss[i] = NONE, NONE, NONE, NONE, NONE, NONE
      end
    end
  end,
})

function MIKEIndex(rows, highKey, lowKey, closeKey, n)
  return IndexRows("MIKE", rows, {highKey, lowKey, closeKey}, n)
end
