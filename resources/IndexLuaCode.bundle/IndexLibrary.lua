-- Shared part of the indicator scripts. Each indicator script is joined after this text
-- and the two run as one chunk.
--
-- An indicator registers itself with Indicator(name, definition):
--   definition.keys(param)                 the result keys, in order
--   definition.inputs                      how many price columns it reads
--   definition.compute(run, first, last)   fills run.out[key][i] for the bars first..last
--
-- A run is one indicator with its parameters over one bar series. Its columns are plain
-- arrays indexed by bar (1 = oldest): run.input[j] holds the j-th price of every bar as a
-- number, in the order of the key arguments; run.out[key] holds the results; run.work
-- holds whatever running state the formula keeps per bar. compute reads, for bar i, the
-- inputs of bars up to i and the out and work values of bars before i only. A run can
-- therefore be computed again from any bar on, with the same results as a run over the
-- whole series, without touching the bars before it: that is how the app follows a live
-- last bar.
--
-- The global function of each indicator (MAIndex, EMAIndex, ...) is the row form: it takes
-- the input rows (one table per bar with the prices as text), the key arguments and the
-- parameters, and returns one table per bar with a number under every result key.

-- A bar without a value under a key carries this number.
NONE = 1.1754943508222875e-38

local definitions = {}

function Indicator(name, definition)
  definitions[name] = definition
end

-- A period as the formulas use it: a whole number of at least one bar.
function Period(value)
  local p = math.floor(tonumber(value or 1) or 1)
  if p < 1 then p = 1 end
  return p
end

-- The result key of a period: the prefix followed by the period in decimal ("MA5").
function KeyFor(prefix, period)
  return string.format("%s%d", prefix, math.floor(period))
end

-- The keys of indicators that draw one line per period.
function PeriodKeys(prefix, periods)
  local keys = {}
  for k = 1, #periods do keys[k] = KeyFor(prefix, periods[k]) end
  return keys
end

-- A work column of the run, made on first use.
function WorkColumn(run, name)
  local column = run.work[name]
  if not column then
    column = {}
    run.work[name] = column
  end
  return column
end

function IndexNewRun(name, param)
  local definition = definitions[name]
  if not definition then error("no indicator named " .. tostring(name)) end
  local run = {definition = definition, param = param, keys = definition.keys(param),
               input = {}, out = {}, work = {}}
  for j = 1, definition.inputs do run.input[j] = {} end
  for k = 1, #run.keys do run.out[run.keys[k]] = {} end
  return run
end

function IndexCompute(run, first, last)
  if first <= last then run.definition.compute(run, first, last) end
end

-- The row form shared by every indicator's global function.
function IndexRows(name, rows, fields, param)
  local run = IndexNewRun(name, param)
  local count = #rows
  for j = 1, #fields do
    local column, field = run.input[j], fields[j]
    for i = 1, count do column[i] = tonumber(rows[i][field]) end
  end
  IndexCompute(run, 1, count)
  local keys, out, result = run.keys, run.out, {}
  for i = 1, count do
    local row = {}
    for k = 1, #keys do
      local key = keys[k]
      row[key] = out[key][i]
    end
    result[i] = row
  end
  return result
end

-- Simple moving average of src over p bars into dst, for the bars first..last; sums keeps
-- the running sum of the last p values. Bars before the p-th have no value. The sum moves
-- by one addition and one subtraction per bar, the same operations in the same order
-- whether a run starts at the first bar or later.
function MovingAverage(src, p, dst, sums, first, last)
  local none = NONE
  local s = 0
  if first > 1 then s = sums[first - 1] end
  local i = first
  while i <= last and i <= p do
    s = s + src[i]
    sums[i] = s
    if i == p then dst[i] = s / p else dst[i] = none end
    i = i + 1
  end
  for j = i, last do
    s = s + src[j] - src[j - p]
    sums[j] = s
    dst[j] = s / p
  end
end

-- The definition of an indicator with one line per period: the simple moving average of
-- its one input over the period, under the prefix followed by the period ("MA5").
function MovingAverageLines(prefix)
  return {
    inputs = 1,
    keys = function(periods) return PeriodKeys(prefix, periods) end,
    compute = function(run, first, last)
      local src = run.input[1]
      for k = 1, #run.param do
        MovingAverage(src, Period(run.param[k]), run.out[run.keys[k]], WorkColumn(run, k), first, last)
      end
    end,
  }
end

-- Exponential moving average of src over n bars into dst: the first value of src starts
-- it, then each bar is (2 * x + (n - 1) * previous) / (n + 1). Bars where src has no value
-- have none either; the average starts at the first bar that has one.
function ExpAverage(src, n, dst, first, last)
  local none = NONE
  local prev = none
  if first > 1 then prev = dst[first - 1] end
  for i = first, last do
    local x = src[i]
    if x == none then
      prev = none
    elseif prev == none then
      prev = x
    else
      prev = (2 * x + (n - 1) * prev) / (n + 1)
    end
    dst[i] = prev
  end
end

-- Highest and lowest value of src over the p bars ending at bar i.
function Highest(src, i, p)
  local h = src[i]
  for j = i - p + 1, i - 1 do
    local v = src[j]
    if v > h then h = v end
  end
  return h
end

function Lowest(src, i, p)
  local l = src[i]
  for j = i - p + 1, i - 1 do
    local v = src[j]
    if v < l then l = v end
  end
  return l
end
